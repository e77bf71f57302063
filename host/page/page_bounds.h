#pragma once

#include <gumbo.h>

#include <csetjmp>
#include <cstddef>
#include <string_view>

namespace tablaris {

// Whether some element of the page would lie deeper than most elements inside each other.
// A light scan of the tags, without parsing, that pops an element only where the parser pops it
// too: it counts no fewer levels than the parser keeps open for the elements the page writes,
// so a page it passes is parsed in a time near its size. Elements the parser adds itself (html,
// body, a table's body and row, copies of open formatting such as <b>) stay within a few times
// the count; the page fuzz targets hold the scan to that against the parser's own tree.
bool NestsDeeperThan(std::string_view html, int most);

// The parser's memory for one page: every block it asks for, held in one list so that all of
// it goes at once without walking the tree (the parser's own clean-up recurses once per level),
// and within a budget. The parser cannot fail an allocation, so a block beyond the budget
// leaves the parse by longjmp back into Parse; only the parser's C frames lie in between.
class ParserMemory {
 public:
  explicit ParserMemory(std::size_t budget) : budget_(budget) {}
  ~ParserMemory();
  ParserMemory(const ParserMemory&) = delete;
  ParserMemory& operator=(const ParserMemory&) = delete;

  // The page parsed in this memory, its faults not kept (each would hold a copy of the
  // elements open at it); nothing when the parse went past the budget. The tree lives as long
  // as this memory and the text.
  const GumboOutput* Parse(std::string_view html);

 private:
  struct alignas(std::max_align_t) Block {
    Block* previous;
    Block* next;
    std::size_t size;
  };
  static void* Allocate(void* memory, std::size_t size);
  std::jmp_buf overBudget_;
  static void Free(void* memory, void* pointer);

  std::size_t budget_;
  std::size_t used_ = 0;
  Block* first_ = nullptr;
};

// The most memory the parser takes for one page: a page of the largest size in plain
// paragraphs takes well under half of it.
constexpr std::size_t kMostParserBytes = std::size_t{256} << 20;

}  // namespace tablaris
