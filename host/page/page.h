#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "control/persisted_properties.h"

namespace tablaris {

// A run of the page's text between two of its objects or buttons, as the simple rich text
// that a label shows: headings, paragraphs, lists, bold, italic and line breaks; every other
// element gives only its text.
struct PageText {
  std::string html;
};

// An <object>: what the container creates, and the parameters it hands over.
struct PageObject {
  std::string id;
  std::string classId;  // as written after "clsid:", blanks around it dropped
  PropertyBag params;
  int width = 0, height = 0;  // pixels, as the attributes give them; 0 when they do not
  int line = 0;
};

// A <button> with the code of its onclick attribute.
struct PageButton {
  std::string caption;
  std::string onclick;
  int line = 0;  // of the attribute's value, for script errors
};

// An inline <script>, with the page line its code starts on.
struct PageScript {
  std::string code;
  int line = 0;
};

using PageBlock = std::variant<PageText, PageObject, PageButton>;

// A lesson page as the container lays it out: the blocks of the body in document order, then
// the scripts in document order.
struct Page {
  std::string title;
  std::vector<PageBlock> blocks;
  std::vector<PageScript> scripts;
  // Scripts the page names by src: they are not fetched.
  int externalScripts = 0;
  // Inline scripts of a type that is not JavaScript (VBScript, say): they are not run.
  int otherLanguageScripts = 0;
};

// A page, or why it is not shown.
struct PageOrRefusal {
  std::optional<Page> page;
  std::string refusal;  // in Dutch, for the learner; empty when there is a page
};

// The largest page file that is read; a lesson page is some kilobytes.
constexpr std::size_t kMostPageBytes = std::size_t{4} << 20;
// No lesson page nests its elements this deep; a page that does is refused before it is
// parsed, since the parser's time per element grows with the depth it is at.
constexpr int kMostPageNesting = 200;

// Any text is a page, as long as it asks no more of the parser than a lesson page could: its
// elements at most kMostPageNesting deep, the parser's memory within its budget. The parser
// is an HTML5 one and repairs what it must.
PageOrRefusal ParsePage(std::string_view html);
// The page in that file: a plain file of at most kMostPageBytes, else why it is not read,
// naming the file as a tableau file's failures do.
PageOrRefusal ReadPage(const std::string& path);

}  // namespace tablaris
