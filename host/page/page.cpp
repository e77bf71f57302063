#include "host/page/page.h"

#include <gumbo.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <vector>

#include "engine/file/file_access.h"
#include "host/page/page_bounds.h"

namespace tablaris {

namespace {

// The elements whose meaning the labels keep; every other element gives only its text.
constexpr GumboTag kKeptTags[] = {
    GUMBO_TAG_H1, GUMBO_TAG_H2,     GUMBO_TAG_H3, GUMBO_TAG_H4, GUMBO_TAG_H5,  GUMBO_TAG_H6,
    GUMBO_TAG_P,  GUMBO_TAG_DIV,    GUMBO_TAG_UL, GUMBO_TAG_OL, GUMBO_TAG_LI,  GUMBO_TAG_B,
    GUMBO_TAG_I,  GUMBO_TAG_STRONG, GUMBO_TAG_EM, GUMBO_TAG_U,  GUMBO_TAG_SUB, GUMBO_TAG_SUP,
};

// Elements that show nothing in a page.
constexpr GumboTag kSilentTags[] = {GUMBO_TAG_STYLE, GUMBO_TAG_TEMPLATE, GUMBO_TAG_NOSCRIPT,
                                    GUMBO_TAG_TITLE};

// The script types a browser runs as classic scripts (the JavaScript MIME types); no type is
// one of them.
constexpr std::string_view kScriptTypes[] = {"",
                                             "application/ecmascript",
                                             "application/javascript",
                                             "application/x-ecmascript",
                                             "application/x-javascript",
                                             "text/ecmascript",
                                             "text/javascript",
                                             "text/javascript1.0",
                                             "text/javascript1.1",
                                             "text/javascript1.2",
                                             "text/javascript1.3",
                                             "text/javascript1.4",
                                             "text/javascript1.5",
                                             "text/jscript",
                                             "text/livescript",
                                             "text/x-ecmascript",
                                             "text/x-javascript"};

// What a page file too big to read is too big for.
constexpr char kEenLespagina[] = "een lespagina";

// Elements nested deeper than this give only their text: the page is walked recursively, and
// a hostile page must not run the walk out of stack.
constexpr int kMostNesting = 256;

constexpr std::string_view kClassIdScheme = "clsid:";

template <std::size_t N>
bool OneOf(GumboTag tag, const GumboTag (&tags)[N]) {
  return std::find(std::begin(tags), std::end(tags), tag) != std::end(tags);
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

std::string Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back()))
    text.remove_suffix(1);
  return std::string(text);
}

std::string Lower(std::string text) {
  for (char& c : text)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Runs of blanks as one blank, none at the ends, as a browser shows a caption.
std::string Collapsed(std::string_view text) {
  std::string out;
  bool blank = false;
  for (char c : Trimmed(text)) {
    if (IsBlank(c)) {
      blank = true;
      continue;
    }
    if (blank) out += ' ';
    blank = false;
    out += c;
  }
  return out;
}

std::string StartTag(GumboTag tag) {
  return std::string("<") + gumbo_normalized_tagname(tag) + ">";
}

std::string EndTag(GumboTag tag) {
  return std::string("</") + gumbo_normalized_tagname(tag) + ">";
}

std::string Escaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

const char* Attribute(const GumboElement& element, const char* name) {
  const GumboAttribute* attribute = gumbo_get_attribute(&element.attributes, name);
  return attribute ? attribute->value : nullptr;
}

std::string AttributeText(const GumboElement& element, const char* name) {
  const char* value = Attribute(element, name);
  return value ? value : "";
}

bool IsText(const GumboNode& node) {
  return node.type == GUMBO_NODE_TEXT || node.type == GUMBO_NODE_WHITESPACE ||
         node.type == GUMBO_NODE_CDATA;
}

// Elements and the document both hold their children so.
template <typename Parent, typename Visit>
void ForEachChild(const Parent& parent, Visit visit) {
  for (unsigned i = 0; i < parent.children.length; ++i) {
    visit(*static_cast<const GumboNode*>(parent.children.data[i]));
  }
}

bool ShowsNothing(const GumboNode& node) {
  return node.type == GUMBO_NODE_ELEMENT &&
         (node.v.element.tag == GUMBO_TAG_SCRIPT || OneOf(node.v.element.tag, kSilentTags));
}

// The text a reader sees inside a node, in order; without recursion, however deep a hostile
// page nests.
std::string TextContent(const GumboNode& node) {
  std::string text;
  std::vector<const GumboNode*> pending{&node};
  while (!pending.empty()) {
    const GumboNode& next = *pending.back();
    pending.pop_back();
    if (IsText(next)) text += next.v.text.text;
    if (next.type != GUMBO_NODE_ELEMENT || (&next != &node && ShowsNothing(next))) continue;
    const GumboVector& children = next.v.element.children;
    for (unsigned i = children.length; i-- > 0;)
      pending.push_back(static_cast<const GumboNode*>(children.data[i]));
  }
  return text;
}

std::string ClassId(const GumboElement& element) {
  std::string classId = Trimmed(AttributeText(element, "classid"));
  if (Lower(classId.substr(0, kClassIdScheme.size())) == kClassIdScheme) {
    classId = Trimmed(std::string_view(classId).substr(kClassIdScheme.size()));
  }
  return classId;
}

// A size attribute in pixels ("300" or "300px"); 0 for anything else.
int Pixels(const GumboElement& element, const char* name) {
  const std::string text = Trimmed(AttributeText(element, name));
  std::size_t digits = 0;
  while (digits < text.size() && digits < 5 &&
         std::isdigit(static_cast<unsigned char>(text[digits]))) {
    ++digits;
  }
  const std::string unit = text.substr(digits);
  if (digits == 0 || (!unit.empty() && Lower(unit) != "px")) return 0;
  return std::stoi(text.substr(0, digits));
}

PageObject ReadObject(const GumboNode& node) {
  const GumboElement& element = node.v.element;
  PageObject object{AttributeText(element, "id"),
                    ClassId(element),
                    {},
                    Pixels(element, "width"),
                    Pixels(element, "height"),
                    static_cast<int>(element.start_pos.line)};
  // Only the object's own parameters, as a browser hands them over.
  ForEachChild(element, [&](const GumboNode& child) {
    if (child.type != GUMBO_NODE_ELEMENT || child.v.element.tag != GUMBO_TAG_PARAM) return;
    const char* name = Attribute(child.v.element, "name");
    if (name) object.params.emplace_back(name, AttributeText(child.v.element, "value"));
  });
  return object;
}

PageButton ReadButton(const GumboNode& node) {
  const GumboElement& element = node.v.element;
  const GumboAttribute* onclick = gumbo_get_attribute(&element.attributes, "onclick");
  return {Collapsed(TextContent(node)), onclick ? onclick->value : "",
          static_cast<int>(onclick ? onclick->value_start.line : element.start_pos.line)};
}

// The type a browser gives the script: its type attribute, or "text/" and its language when
// it has no type.
std::string ScriptType(const GumboElement& element) {
  const char* type = Attribute(element, "type");
  const std::string language = Trimmed(AttributeText(element, "language"));
  if (!type && !language.empty()) return Lower("text/" + language);
  return Lower(Trimmed(type ? type : ""));
}

bool IsJavaScript(const GumboElement& element) {
  const std::string type = ScriptType(element);
  return std::find(std::begin(kScriptTypes), std::end(kScriptTypes), type) !=
         std::end(kScriptTypes);
}

// A script with for and event runs at load only for the window's load event; a browser binds
// any other to its event, and the control raises none.
bool BoundToAnEvent(const GumboElement& element) {
  const char* forWhom = Attribute(element, "for");
  const char* event = Attribute(element, "event");
  if (!forWhom || !event) return false;
  const std::string on = Lower(Trimmed(event));
  return Lower(Trimmed(forWhom)) != "window" || (on != "onload" && on != "onload()");
}

class PageReader {
 public:
  Page Read(const GumboNode& root) {
    Walk(root, 0);
    EndText();
    return std::move(page_);
  }

 private:
  void Walk(const GumboNode& node, int depth) {
    if (IsText(node)) {
      AddText(node.v.text.text);
    } else if (node.type == GUMBO_NODE_ELEMENT && depth >= kMostNesting) {
      AddText(TextContent(node));
    } else if (node.type == GUMBO_NODE_ELEMENT) {
      WalkElement(node, depth);
    } else if (node.type == GUMBO_NODE_DOCUMENT) {
      ForEachChild(node.v.document, [&](const GumboNode& child) { Walk(child, depth + 1); });
    }
  }

  void WalkElement(const GumboNode& node, int depth) {
    const GumboElement& element = node.v.element;
    const GumboTag tag = element.tag;
    if (tag == GUMBO_TAG_TITLE && page_.title.empty()) page_.title = Collapsed(TextContent(node));
    if (tag == GUMBO_TAG_SCRIPT) return AddScript(element);
    if (tag == GUMBO_TAG_OBJECT) return AddBlock(ReadObject(node));
    if (tag == GUMBO_TAG_BUTTON) return AddBlock(ReadButton(node));
    if (tag == GUMBO_TAG_BR) {
      html_ += "<br>";
      visible_ = true;
      return;
    }
    if (tag == GUMBO_TAG_HEAD) {
      // Its title and scripts count; nothing in it shows.
      ForEachChild(element, [&](const GumboNode& child) {
        if (child.type == GUMBO_NODE_ELEMENT) WalkElement(child, depth + 1);
      });
      return;
    }
    if (OneOf(tag, kSilentTags)) return;
    const bool kept = OneOf(tag, kKeptTags);
    if (kept) Open(tag);
    ForEachChild(element, [&](const GumboNode& child) { Walk(child, depth + 1); });
    if (kept) Close();
  }

  void AddScript(const GumboElement& element) {
    if (Attribute(element, "src")) {
      ++page_.externalScripts;
      return;
    }
    if (!IsJavaScript(element)) {
      ++page_.otherLanguageScripts;
      return;
    }
    if (BoundToAnEvent(element)) return;
    PageScript script{"", static_cast<int>(element.start_pos.line)};
    bool first = true;
    ForEachChild(element, [&](const GumboNode& child) {
      if (!IsText(child)) return;
      if (first) script.line = static_cast<int>(child.v.text.start_pos.line);
      first = false;
      script.code += child.v.text.text;
    });
    page_.scripts.push_back(std::move(script));
  }

  void AddText(std::string_view text) {
    html_ += Escaped(text);
    if (!Trimmed(text).empty()) visible_ = true;
  }

  void Open(GumboTag tag) {
    html_ += StartTag(tag);
    open_.push_back(tag);
  }

  void Close() {
    html_ += EndTag(open_.back());
    open_.pop_back();
  }

  // The text so far becomes a block of its own, with the elements still open closed at its
  // end and opened again for the text that follows.
  void EndText() {
    std::string closing;
    for (auto tag = open_.rbegin(); tag != open_.rend(); ++tag)
      closing += EndTag(*tag);
    if (visible_) page_.blocks.push_back(PageText{html_ + closing});
    html_.clear();
    visible_ = false;
    for (GumboTag tag : open_)
      html_ += StartTag(tag);
  }

  void AddBlock(PageBlock block) {
    EndText();
    page_.blocks.push_back(std::move(block));
  }

  Page page_;
  std::string html_;
  bool visible_ = false;  // whether html_ holds anything a reader sees
  std::vector<GumboTag> open_;
};

// Why a page is refused, before the file's name.
std::string TooDeep() {
  return "De pagina is te diep genest (meer dan " + std::to_string(kMostPageNesting) +
         " elementen in elkaar)";
}

std::string TooMuchMemory() {
  return "De pagina vraagt te veel geheugen om te lezen (meer dan " +
         std::to_string(kMostParserBytes >> 20) + " MB)";
}

}  // namespace

PageOrRefusal ParsePage(std::string_view html) {
  if (NestsDeeperThan(html, kMostPageNesting)) {
    return {std::nullopt, TooDeep()};
  }
  ParserMemory memory(kMostParserBytes);
  const GumboOutput* output = memory.Parse(html);
  if (!output) return {std::nullopt, TooMuchMemory()};
  return {PageReader().Read(*output->document), ""};
}

PageOrRefusal ReadPage(const std::string& path) {
  std::string html;
  if (auto failure = ReadPlainFile(path, kMostPageBytes, kEenLespagina, html)) {
    return {std::nullopt, *failure};
  }
  PageOrRefusal read = ParsePage(html);
  if (!read.page) read.refusal += ": " + path;
  return read;
}

}  // namespace tablaris
