#include "host/page/page_bounds.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

namespace tablaris {

namespace {

// The scan keeps a stack of the tags it counts as open and pops one only where the parser
// surely pops it too (the HTML5 tree construction, in its insertion modes "in body" and the
// table modes); wherever the parser may keep an element open, the scan keeps it as well.

using Names = std::vector<std::string_view>;

bool In(std::string_view name, const Names& names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Elements without content: never open.
const Names kVoid = {"area",  "base",  "basefont", "bgsound", "br",    "col",    "embed",
                     "frame", "hr",    "image",    "img",     "input", "keygen", "link",
                     "meta",  "param", "source",   "track",   "wbr"};
// Elements whose content is text up to their own end tag.
const Names kRawText = {"script", "style",  "textarea", "title",
                        "xmp",    "iframe", "noembed",  "noframes"};
// Where the parser reads tags by other rules (foreign content, a select, a frameset): there no
// text is skipped as raw text.
const Names kOtherRules = {"svg", "math", "select", "frameset"};
// Foreign content: there every tag counts, even of a void element, and none implies an end.
const Names kForeign = {"svg", "math"};
// End tags that close their element with everything open inside it, when it is in scope.
const Names kClosingWithContent = {
    "address", "article", "aside",   "blockquote", "button",     "center", "details", "dialog",
    "dir",     "div",     "dl",      "fieldset",   "figcaption", "figure", "footer",  "form",
    "header",  "hgroup",  "listing", "main",       "menu",       "nav",    "ol",      "p",
    "pre",     "section", "summary", "ul",         "li",         "dd",     "dt",      "h1",
    "h2",      "h3",      "h4",      "h5",         "h6",         "table",  "tbody",   "thead",
    "tfoot",   "tr",      "td",      "th",         "select",     "applet", "marquee", "object"};
// What such an end tag closes on its way: elements whose end the parser implies, none of them
// a limit of a scope.
const Names kImpliedEnds = {"p", "li", "dd", "dt", "option", "optgroup", "rb", "rp", "rt", "rtc"};
// And for the end of a table or a part of it, the parts inside.
const Names kTableEnds = {"table", "tbody", "thead", "tfoot", "tr"};
const Names kTableParts = {"tbody", "thead", "tfoot", "tr", "td", "th"};
// Start tags that close an open paragraph.
const Names kClosingAParagraph = {
    "address", "article", "aside",    "blockquote", "center", "details", "dialog",  "dir",
    "div",     "dl",      "fieldset", "figcaption", "figure", "footer",  "header",  "hgroup",
    "main",    "menu",    "nav",      "ol",         "p",      "section", "summary", "ul",
    "h1",      "h2",      "h3",       "h4",         "h5",     "h6",      "pre",     "listing",
    "form",    "li",      "dd",       "dt"};

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

class NestingScan {
 public:
  NestingScan(std::string_view html, int most) : html_(html), most_(most) {}

  // Whether the open elements ever number more than most.
  bool TooDeep() {
    while (at_ < html_.size() && !tooDeep_) {
      const std::size_t tag = html_.find('<', at_);
      if (tag == std::string_view::npos) break;
      at_ = tag + 1;
      Tag();
    }
    return tooDeep_;
  }

 private:
  char At(std::size_t i) const { return i < html_.size() ? html_[i] : '\0'; }
  bool StartsHere(std::string_view text) const { return html_.substr(at_, text.size()) == text; }

  // After "<": a comment, a declaration, an end tag, a start tag, or text.
  void Tag() {
    if (StartsHere("!--")) return Comment();
    if (At(at_) == '!' || At(at_) == '?') return SkipPast('>');
    if (At(at_) == '/' && IsLetter(At(at_ + 1))) {
      ++at_;
      const std::string name = Name();
      if (!Attributes()) return;
      return End(name);
    }
    if (At(at_) == '/') return SkipPast('>');
    if (!IsLetter(At(at_))) return;
    const std::string name = Name();
    if (!Attributes()) return;
    Start(name);
  }

  // A comment ends at the first "-->" or "--!>", or at once as "<!-->" or "<!--->"; ending it
  // too early would only count more tags.
  void Comment() {
    at_ += 3;
    if (StartsHere(">")) return SkipPast('>');
    if (StartsHere("->")) return SkipPast('>');
    const std::size_t plain = html_.find("-->", at_);
    const std::size_t bang = html_.find("--!>", at_);
    const std::size_t end = std::min(plain, bang);
    at_ = end == std::string_view::npos ? html_.size() : end + (end == plain ? 3 : 4);
  }

  void SkipPast(char c) {
    const std::size_t end = html_.find(c, at_);
    at_ = end == std::string_view::npos ? html_.size() : end + 1;
  }

  std::string Name() {
    std::string name;
    while (at_ < html_.size() && !IsBlank(html_[at_]) && html_[at_] != '/' && html_[at_] != '>')
      name += Lower(html_[at_++]);
    return name;
  }

  // The attributes up to the tag's ">", as the tokenizer reads them, quoted values whole;
  // false when the page ends first, which drops the tag.
  bool Attributes() {
    for (;;) {
      while (at_ < html_.size() && (IsBlank(html_[at_]) || html_[at_] == '/'))
        ++at_;
      if (at_ >= html_.size()) return false;
      if (html_[at_] == '>') {
        ++at_;
        return true;
      }
      ++at_;  // the name's first character, which may be "="
      while (at_ < html_.size() && !IsBlank(html_[at_]) && html_[at_] != '/' && html_[at_] != '>' &&
             html_[at_] != '=')
        ++at_;
      while (at_ < html_.size() && IsBlank(html_[at_]))
        ++at_;
      if (At(at_) != '=') continue;
      ++at_;
      while (at_ < html_.size() && IsBlank(html_[at_]))
        ++at_;
      const char quote = At(at_);
      if (quote == '"' || quote == '\'') {
        const std::size_t end = html_.find(quote, at_ + 1);
        if (end == std::string_view::npos) return false;
        at_ = end + 1;
        continue;
      }
      while (at_ < html_.size() && !IsBlank(html_[at_]) && html_[at_] != '>')
        ++at_;
    }
  }

  bool UnderOtherRules() const { return otherRules_ > 0; }
  bool InForeignContent() const { return foreign_ > 0; }
  bool Top(std::string_view name) const { return !open_.empty() && open_.back() == name; }

  void Push(const std::string& name) {
    if (In(name, kOtherRules)) ++otherRules_;
    if (In(name, kForeign)) ++foreign_;
    open_.push_back(name);
    if (open_.size() > static_cast<std::size_t>(most_)) tooDeep_ = true;
  }

  void Pop() {
    if (In(open_.back(), kOtherRules)) --otherRules_;
    if (In(open_.back(), kForeign)) --foreign_;
    open_.pop_back();
  }

  void PopIfTop(std::string_view name) {
    if (Top(name)) Pop();
  }

  void Start(const std::string& name) {
    if (!InForeignContent()) ImpliedEnds(name);
    if (In(name, kVoid) && !InForeignContent()) return;
    Push(name);
    if (UnderOtherRules()) return;
    if (name == "plaintext") {
      at_ = html_.size();
    } else if (In(name, kRawText)) {
      SkipRawText(name);
    }
  }

  // The open elements a start tag ends, where the one it ends is the innermost or lies under
  // elements whose end the parser implies.
  void ImpliedEnds(std::string_view name) {
    if (In(name, kClosingAParagraph)) PopIfTop("p");
    if (name == "li") PopIfTop("li");
    if (name == "dd" || name == "dt") {
      PopIfTop("dd");
      PopIfTop("dt");
    }
    if (name == "option" || name == "optgroup") PopIfTop("option");
    if (name == "optgroup") PopIfTop("optgroup");
    if (In(name, kTableParts)) CloseCell();
    if (name == "tr" || name == "tbody" || name == "thead" || name == "tfoot") PopIfTop("tr");
    if (name == "tbody" || name == "thead" || name == "tfoot") {
      PopIfTop("tbody");
      PopIfTop("thead");
      PopIfTop("tfoot");
    }
  }

  void CloseCell() {
    for (std::size_t i = open_.size(); i-- > 0;) {
      if (open_[i] == "td" || open_[i] == "th") return PopTo(i);
      if (!In(open_[i], kImpliedEnds)) return;
    }
  }

  void PopTo(std::size_t i) {
    while (open_.size() > i)
      Pop();
  }

  // Up to the "<" of the element's own end tag, which is then read as a tag.
  void SkipRawText(std::string_view name) {
    for (std::size_t from = at_;;) {
      const std::size_t end = html_.find("</", from);
      if (end == std::string_view::npos) {
        at_ = html_.size();
        return;
      }
      from = end + 2;
      std::size_t i = 0;
      while (i < name.size() && Lower(At(from + i)) == name[i])
        ++i;
      const char after = At(from + i);
      if (i == name.size() && (IsBlank(after) || after == '/' || after == '>')) {
        at_ = end;
        return;
      }
    }
  }

  // An end tag closes the innermost open element of its name, with the elements inside it,
  // only where those are elements whose end the parser implies; any other end tag only an
  // element that is innermost itself.
  void End(const std::string& name) {
    if (!In(name, kClosingWithContent)) return PopIfTop(name);
    const bool table = In(name, kTableEnds);
    for (std::size_t i = open_.size(); i-- > 0;) {
      if (open_[i] == name) return PopTo(i);
      if (!In(open_[i], kImpliedEnds) && !(table && In(open_[i], kTableParts))) return;
    }
  }

  std::string_view html_;
  int most_;
  std::size_t at_ = 0;
  std::vector<std::string> open_;
  int otherRules_ = 0;
  int foreign_ = 0;
  bool tooDeep_ = false;
};

}  // namespace

bool NestsDeeperThan(std::string_view html, int most) {
  return NestingScan(html, most).TooDeep();
}

ParserMemory::~ParserMemory() {
  while (first_) {
    Block* block = first_;
    first_ = block->next;
    std::free(block);
  }
}

const GumboOutput* ParserMemory::Parse(std::string_view html) {
  GumboOptions options = kGumboDefaultOptions;
  options.allocator = &ParserMemory::Allocate;
  options.deallocator = &ParserMemory::Free;
  options.userdata = this;
  options.max_errors = 0;
  if (setjmp(overBudget_) != 0) return nullptr;
  return gumbo_parse_with_options(&options, html.data(), html.size());
}

void* ParserMemory::Allocate(void* memory, std::size_t size) {
  auto& self = *static_cast<ParserMemory*>(memory);
  if (size > self.budget_ - self.used_) std::longjmp(self.overBudget_, 1);
  auto* block = static_cast<Block*>(std::malloc(sizeof(Block) + size));
  if (!block) std::longjmp(self.overBudget_, 1);
  *block = {nullptr, self.first_, size};
  if (self.first_) self.first_->previous = block;
  self.first_ = block;
  self.used_ += size;
  return block + 1;
}

void ParserMemory::Free(void* memory, void* pointer) {
  if (!pointer) return;
  auto& self = *static_cast<ParserMemory*>(memory);
  Block* block = static_cast<Block*>(pointer) - 1;
  if (block->previous) block->previous->next = block->next;
  if (block->next) block->next->previous = block->previous;
  if (self.first_ == block) self.first_ = block->next;
  self.used_ -= block->size;
  std::free(block);
}

}  // namespace tablaris
