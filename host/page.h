#pragma once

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
};

// Any text is a page: the parser is an HTML5 one and repairs what it must.
Page ParsePage(std::string_view html);
// The page in that file; nothing when it cannot be read.
std::optional<Page> ReadPage(const std::string& path);

// Whether varo opens the file as a page (.html, .htm) rather than as a tableau.
bool IsPageFile(const std::string& path);

}  // namespace tablaris
