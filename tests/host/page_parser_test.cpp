// What the container reads from a lesson page: its text, objects, buttons and scripts.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdlib>

#include "host/page.h"

namespace tablaris {
namespace {

std::vector<std::string> TextsOf(const Page& page) {
  std::vector<std::string> texts;
  for (const PageBlock& block : page.blocks) {
    if (const auto* text = std::get_if<PageText>(&block)) texts.push_back(text->html);
  }
  return texts;
}

// The kind of each block in order: T text, O object, B button.
std::string KindsOf(const Page& page) {
  std::string kinds;
  for (const PageBlock& block : page.blocks)
    kinds += "TOB"[block.index()];
  return kinds;
}

TEST(PageParser, TextAroundAnObjectIsSplitAtItWithItsElementsClosedAndOpenedAgain) {
  const Page page =
      ParsePage("<body><ul><li>voor <object classid='clsid:1'></object> na</li></ul><p>slot</p>");
  EXPECT_EQ(KindsOf(page), "TOT");
  EXPECT_EQ(TextsOf(page), (std::vector<std::string>{"<ul><li>voor </li></ul>",
                                                     "<ul><li> na</li></ul><p>slot</p>"}));
}

TEST(PageParser, KeepsTheSimpleFormsAndOnlyTheTextOfEverythingElse) {
  const struct {
    const char* body;
    const char* html;
  } cases[] = {
      {"<h2>Kop</h2><p>a<br>b</p>", "<h2>Kop</h2><p>a<br>b</p>"},
      {"<p><b>vet</b> <strong>ook</strong> <i>schuin</i> <em>ook</em></p>",
       "<p><b>vet</b> <strong>ook</strong> <i>schuin</i> <em>ook</em></p>"},
      {"<ol><li>x<sub>1</sub></li></ol>", "<ol><li>x<sub>1</sub></li></ol>"},
      {"<p style='color:red' onclick='x()'>tekst</p>", "<p>tekst</p>"},
      {"<span><a href='http://elders'>link</a></span> <img src='x.png'>", "link "},
      {"<table><tr><td>cel</td></tr></table>", "cel"},
      {"<p>3 &lt; 4 &amp; 5 &gt; 2</p>", "<p>3 &lt; 4 &amp; 5 &gt; 2</p>"},
      {"<p>a</p><style>p { color: red }</style><noscript>zonder</noscript>", "<p>a</p>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    EXPECT_EQ(TextsOf(ParsePage(std::string("<body>") + c.body)), std::vector<std::string>{c.html});
  }
}

TEST(PageParser, TheTitleHasItsBlanksCollapsedAndItsTextIsNotInTheBody) {
  EXPECT_EQ(ParsePage("<title>  Les\n  1 </title><p>x</p>").title, "Les 1");
  EXPECT_EQ(TextsOf(ParsePage("<title>Les</title><p>x</p>")), std::vector<std::string>{"<p>x</p>"});
  EXPECT_EQ(ParsePage("<p>x</p>").title, "");
}

TEST(PageParser, AnObjectGivesItsIdClassIdSizeAndItsOwnParametersInOrder) {
  const Page page = ParsePage(R"(<body>
<object id="Varo1" classid=" CLSID: F2DB9D0C-b870 " width="640" height="12em">
  <param name="prmNrBeslisVar" value=" 3 ">
  <param name="prmNrBeslisVar" value="4">
  <param name="prmSTR_RL">
  <param value="zonder naam">
  <div><param name="dieper" value="1"></div>
</object>)");
  ASSERT_EQ(KindsOf(page), "O");
  const auto& object = std::get<PageObject>(page.blocks[0]);
  EXPECT_EQ(object.id, "Varo1");
  EXPECT_EQ(object.classId, "F2DB9D0C-b870");
  EXPECT_EQ(object.width, 640);
  EXPECT_EQ(object.height, 0);
  EXPECT_EQ(object.params,
            (PropertyBag{{"prmNrBeslisVar", " 3 "}, {"prmNrBeslisVar", "4"}, {"prmSTR_RL", ""}}));
  EXPECT_EQ(object.line, 2);
}

TEST(PageParser, InlineScriptsOfHeadAndBodyInDocumentOrderWithTheLineTheirCodeStartsOn) {
  const Page page = ParsePage(
      "<html><head><script>een()</script>\n"
      "<script src='elders.js'></script></head>\n"
      "<body><p>x</p>\n"
      "<script type='text/template'>niet()</script>\n"
      "<script type=' Text/JavaScript '>\ntwee()</script>\n"
      "<script>drie()</script></body>");
  ASSERT_EQ(page.scripts.size(), 3u);
  EXPECT_EQ(page.scripts[0].code, "een()");
  EXPECT_EQ(page.scripts[0].line, 1);
  EXPECT_EQ(page.scripts[1].code, "\ntwee()");
  EXPECT_EQ(page.scripts[1].line, 5);
  EXPECT_EQ(page.scripts[2].code, "drie()");
  EXPECT_EQ(page.scripts[2].line, 7);
  EXPECT_EQ(page.externalScripts, 1);
  ASSERT_EQ(TextsOf(page).size(), 1u);
  EXPECT_EQ(TextsOf(page)[0].find("()"), std::string::npos) << "no code shows";
}

TEST(PageParser, ButtonsInAParagraphLeaveNoEmptyTextBetweenThem) {
  const Page page = ParsePage(
      "<body><p>\n<button onclick=\"a()\">Nieuw\n  probleem</button>\n"
      "<button\n onclick='b()'><b>Opslaan</b></button></p>");
  ASSERT_EQ(KindsOf(page), "BB");
  const auto& first = std::get<PageButton>(page.blocks[0]);
  const auto& second = std::get<PageButton>(page.blocks[1]);
  EXPECT_EQ(first.caption, "Nieuw probleem");
  EXPECT_EQ(first.onclick, "a()");
  EXPECT_EQ(first.line, 2);
  EXPECT_EQ(second.caption, "Opslaan");
  EXPECT_EQ(second.line, 5);
}

TEST(PageParser, AnyTextIsAPage) {
  for (const char* html : {"", "gewoon tekst", "<object", "<p><b><i>open", "\xff\xfe<\0>"}) {
    SCOPED_TRACE(html);
    const Page page = ParsePage(html);
    EXPECT_TRUE(page.scripts.empty());
  }
}

std::string Nested(const char* tag, int depth, const std::string& inside) {
  std::string html = "<body>";
  for (int i = 0; i < depth; ++i)
    html += std::string("<") + tag + ">";
  return html + inside;
}

// A hostile page nests deeper than any lesson; what lies that deep still shows as text.
TEST(PageParser, ADeeplyNestedPageIsReadToItsInnermostText) {
  constexpr int kDepth = 150000;
  const std::string inside = "binnenin<script>verborgen()</script></body>";
  for (const char* tag : {"span", "sub"}) {
    SCOPED_TRACE(tag);
    const Page page = ParsePage(Nested(tag, kDepth, inside));
    ASSERT_EQ(TextsOf(page).size(), 1u);
    EXPECT_NE(TextsOf(page)[0].find("binnenin"), std::string::npos);
    EXPECT_EQ(TextsOf(page)[0].find("verborgen"), std::string::npos);
  }
  const Page button = ParsePage("<button onclick='a()'>" + Nested("span", kDepth, inside));
  ASSERT_EQ(KindsOf(button), "B");
  EXPECT_NE(std::get<PageButton>(button.blocks[0]).caption.find("binnenin"), std::string::npos);
}

// Reads the page with the heap held to 512 MiB, and ends the process: 0 when the page was read.
[[noreturn]] void ReadInLittleMemory(const std::string& html) {
  const rlimit limit{512u << 20, 512u << 20};
  setrlimit(RLIMIT_DATA, &limit);
  std::exit(ParsePage(html).blocks.size() == 1 ? 0 : 1);
}

// Every element left open at the end is a fault of the page; a parser that kept each fault
// with the elements open at it would need memory by the square of a small page's size.
TEST(PageParserDeathTest, APageOfUnclosedElementsIsReadInLittleMemory) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer's own allocator does not fit the heap limit";
#endif
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(ReadInLittleMemory(Nested("span", 20000, "x")), ::testing::ExitedWithCode(0), "");
}

TEST(PageFiles, PagesAreHtmlFilesAndEverythingElseATableau) {
  EXPECT_TRUE(IsPageFile("les.html"));
  EXPECT_TRUE(IsPageFile("map/LES.HTM"));
  EXPECT_FALSE(IsPageFile("les.tbl"));
  EXPECT_FALSE(IsPageFile(".html"));
  EXPECT_FALSE(IsPageFile("les.html.tbl"));
}

}  // namespace
}  // namespace tablaris
