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
#include <vector>

#include "engine/property_bag.h"
#include "engine/silent_face.h"
#include "fuzz/fuzz_check.h"
#include "host/page.h"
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const PageOrRefusal read = ParsePage(std::string_view(reinterpret_cast<const char*>(data), size));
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
