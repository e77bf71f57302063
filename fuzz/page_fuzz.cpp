// Any byte string as a lesson page: it parses or is refused with a reason, its text blocks are
// well-formed simple rich text, and each object's parameters are read into the one model as the
// container reads them: the model stays within its bounds, and a read either leaves it as it was or
// sets up a whole starting tableau.
//
// Built as page_grown_fuzz (TABLARIS_GROWN_PAGES), the input is a small recipe for a large page,
// so that deep nesting and long pages far beyond the fuzzer's input length reach the parser.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/commands/property_bag.h"
#include "engine/commands/silent_face.h"
#include "fuzz/fuzz_check.h"
#include "host/page/page.h"
#include "host/page/page_bounds.h"
#include "numbers/leading_number.h"
#include "support/tableau_differences.h"

using namespace tablaris;

namespace {

constexpr std::string_view kShownTags[] = {"h1",  "h2", "h3",  "h4",  "h5", "h6", "p",
                                           "div", "ul", "ol",  "li",  "b",  "i",  "strong",
                                           "em",  "u",  "sub", "sup", "br"};
constexpr std::string_view kCountKeys[] = {"prmNrBeslisVar", "prmNrKleinerGelijkVglen",
                                           "prmNrGroterGelijkVglen", "prmNrGelijkVglen", "prmBigM"};

void Check(bool holds, const char* what) {
  FuzzCheck("page_fuzz", holds, what);
}

template <std::size_t N>
bool OneOf(std::string_view name, const std::string_view (&names)[N]) {
  for (std::string_view n : names) {
    if (n == name) return true;
  }
  return false;
}

// The page's own text is escaped, so every "<" opens a tag the parser wrote and no ">" stands
// between tags: shown elements, each closed in order, and nothing left open at the end.
void CheckBalanced(std::string_view html) {
  std::vector<std::string_view> open;
  std::size_t textStart = 0;
  for (std::size_t at = html.find('<'); at != std::string_view::npos; at = html.find('<', at)) {
    Check(html.substr(textStart, at - textStart).find('>') == std::string_view::npos,
          "a > of the page's text unescaped");
    const std::size_t end = html.find('>', at);
    Check(end != std::string_view::npos, "a tag without its end");
    std::string_view tag = html.substr(at + 1, end - at - 1);
    at = textStart = end + 1;
    const bool closing = !tag.empty() && tag.front() == '/';
    if (closing) tag.remove_prefix(1);
    Check(OneOf(tag, kShownTags), "a tag that labels do not show");
    if (tag == "br") continue;
    if (!closing) {
      open.push_back(tag);
      continue;
    }
    Check(!open.empty() && open.back() == tag, "a tag closed out of order");
    open.pop_back();
  }
  Check(html.substr(textStart).find('>') == std::string_view::npos,
        "a > of the page's text unescaped");
  Check(open.empty(), "a tag left open");
}

bool SameNumber(double a, double b) {
  return a == b || (std::isnan(a) && std::isnan(b));
}

// A starting tableau: every used cell of both copies holds the value its text reads as, and
// every row has its basis column inside the tableau.
void CheckStartingTableau(const Tableau& t) {
  Tableau copy = t;
  for (int i = 0; i <= copy.UsedRows(); ++i) {
    for (int j = 0; j <= copy.UsedColumns(); ++j) {
      const CellElement cell = ElementAt(copy, i, j);
      if (SameNumber(cell.value, LeadingNumber(cell.text.str())) &&
          SameNumber(cell.beginValue, LeadingNumber(cell.beginText.str()))) {
        continue;
      }
      std::fprintf(stderr, "row %d, column %d: \"%s\" %.17g, initially \"%s\" %.17g\n", i, j,
                   cell.text.str().c_str(), cell.value, cell.beginText.str().c_str(),
                   cell.beginValue);
      Check(false, "a cell out of step with its text");
    }
  }
  for (int i = 1; i <= t.UsedRows(); ++i)
    Check(t.intBasis[i] >= 1 && t.intBasis[i] <= t.NrKolommen(), "a basis outside the tableau");
}

void CheckError(const PropertyError& error, const PropertyBag& bag) {
  Check(!error.description.empty(), "a refusal without a reason");
  if (error.key.empty()) return;
  Check(OneOf(error.key, kCountKeys), "a refusal of a key that is no count");
  for (const auto& [name, value] : bag) {
    if (name != error.key) continue;
    Check(value == error.value, "a refusal that quotes another value");
    return;
  }
  Check(false, "a refusal of a key the page does not give");
}

void ReadObject(const PageObject& object, Tableau& t, ControlState& control, SilentFace& face) {
  EngineContext context{t, control, face};
  const Tableau before = t;
  const std::optional<PropertyError> error = ReadPropertyBag(context, object.params);
  Check(t.FitsBounds(), "the counts outside the bounds");
  if (error) CheckError(*error, object.params);
  if (error && error->key.empty()) {
    Check(Differences(before, t).empty(), "counts that do not fit together changed the model");
    return;
  }
  if (!Differences(before, t).empty()) CheckStartingTableau(t);
}

// The deepest element of the parser's tree, found without recursion.
int TreeDepth(const GumboNode& root) {
  int deepest = 0;
  std::vector<std::pair<const GumboNode*, int>> pending{{&root, 0}};
  while (!pending.empty()) {
    const auto [node, depth] = pending.back();
    pending.pop_back();
    deepest = std::max(deepest, depth);
    const GumboVector* children = node->type == GUMBO_NODE_ELEMENT    ? &node->v.element.children
                                  : node->type == GUMBO_NODE_DOCUMENT ? &node->v.document.children
                                                                      : nullptr;
    for (unsigned i = 0; children && i < children->length; ++i)
      pending.emplace_back(static_cast<const GumboNode*>(children->data[i]), depth + 1);
  }
  return deepest;
}

// The scan's promise: the tree of a page it passes is no deeper than the elements the parser
// adds itself make it, a few times the limit.
void CheckTreeDepth(std::string_view html) {
  constexpr int kMostTreeDepth = 4 * kMostPageNesting + 8;
  ParserMemory memory(kMostParserBytes);
  const GumboOutput* output = memory.Parse(html);
  if (!output) return;
  const int depth = TreeDepth(*output->document);
  if (depth > kMostTreeDepth) std::fprintf(stderr, "a tree %d deep\n", depth);
  Check(depth <= kMostTreeDepth, "a page the scan passed nests deeper in the parser's tree");
}

#ifdef TABLARIS_GROWN_PAGES
// A grown page reaches past every bound of the parse with far less than a page file may hold,
// and a smaller page leaves time for more of them.
constexpr std::size_t kMostGrownBytes = std::size_t{512} << 10;

// The page a recipe makes: two bytes, the count, then a head, a part and a tail apart by NULs:
// the head, the part as many times as the count says (up to kMostGrownBytes), the tail.
std::string Grown(std::string_view recipe) {
  if (recipe.size() < 2) return std::string(recipe);
  const std::size_t count = static_cast<unsigned char>(recipe[0]) |
                            static_cast<std::size_t>(static_cast<unsigned char>(recipe[1])) << 8;
  recipe.remove_prefix(2);
  const std::size_t headEnd = std::min(recipe.find('\0'), recipe.size());
  const std::string_view head = recipe.substr(0, headEnd);
  recipe.remove_prefix(std::min(headEnd + 1, recipe.size()));
  const std::size_t partEnd = std::min(recipe.find('\0'), recipe.size());
  const std::string_view part = recipe.substr(0, partEnd);
  const std::string_view tail = recipe.substr(std::min(partEnd + 1, recipe.size()));
  std::string page(head);
  for (std::size_t i = 0; i < count && !part.empty() && page.size() <= kMostGrownBytes; ++i)
    page += part;
  return page += tail;
}
#endif

// The page this input stands for.
std::string PageOf(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
#ifdef TABLARIS_GROWN_PAGES
  return Grown(input);
#else
  return std::string(input);
#endif
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string html = PageOf(data, size);
  const PageOrRefusal read = ParsePage(html);
  if (read.page) CheckTreeDepth(html);
  if (!read.page) {
    Check(!read.refusal.empty(), "a page refused without a reason");
    return 0;
  }
  const Page& page = *read.page;
  static const Tableau marked = MarkedTableau();
  Tableau t = marked;
  ControlState control;
  SilentFace face;
  for (const PageBlock& block : page.blocks) {
    if (const auto* text = std::get_if<PageText>(&block)) CheckBalanced(text->html);
    const auto* object = std::get_if<PageObject>(&block);
    if (!object) continue;
    Check(object->width >= 0 && object->height >= 0, "a negative size");
    ReadObject(*object, t, control, face);
  }
  return 0;
}
