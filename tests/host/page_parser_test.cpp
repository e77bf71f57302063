// What the container reads from a lesson page: its text, objects, buttons and scripts.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/commands/tableau_file.h"
#include "host/page/page.h"
#include "host/program/file_names.h"
#include "tests/engine/temp_folder.h"

namespace tablaris {
namespace {

// The page of a text the parser takes; a refusal fails the test.
Page Parsed(std::string_view html) {
  PageOrRefusal read = ParsePage(html);
  // EXPECT, not ASSERT: gtest's ASSERT needs a function that returns void. The test goes on with
  // an empty Page, so a caller checks the number of blocks before it indexes them.
  EXPECT_TRUE(read.page) << read.refusal;
  return read.page ? *read.page : Page{};
}

// Objects and buttons are passed over, so the size of the result is the number of text blocks, not
// of all blocks.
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
  // The letter is picked by the block's index in its variant, so "TOB" has to keep the order in
  // which the variant lists its alternatives; a text, an object and a text give "TOT".
  for (const PageBlock& block : page.blocks)
    kinds += "TOB"[block.index()];
  return kinds;
}

// The object stands inside ul and li. The text before it gets the missing </li></ul>, the text
// after it starts with <ul><li> again, so both blocks are whole pieces of HTML on their own.
TEST(PageParser, TextAroundAnObjectIsSplitAtItWithItsElementsClosedAndOpenedAgain) {
  const Page page =
      Parsed("<body><ul><li>voor <object classid='clsid:1'></object> na</li></ul><p>slot</p>");
  EXPECT_EQ(KindsOf(page), "TOT");
  EXPECT_EQ(TextsOf(page), (std::vector<std::string>{"<ul><li>voor </li></ul>",
                                                     "<ul><li> na</li></ul><p>slot</p>"}));
}

// Attributes go from the elements that are kept; elements outside the kept set lose their tags but
// leave their text. The link case ends in a blank because the blank before the image is text and
// the image itself gives none.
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
    // The vector of one string also checks that the whole body stays a single block: none of these
    // elements splits the text as an object or a button does.
    EXPECT_EQ(TextsOf(Parsed(std::string("<body>") + c.body)), std::vector<std::string>{c.html});
  }
}

// "  Les\n  1 " becomes "Les 1": runs of blanks and line ends shrink to one blank and the ends are
// trimmed. A page without a title gives an empty text, no refusal.
TEST(PageParser, TheTitleHasItsBlanksCollapsedAndItsTextIsNotInTheBody) {
  EXPECT_EQ(Parsed("<title>  Les\n  1 </title><p>x</p>").title, "Les 1");
  EXPECT_EQ(TextsOf(Parsed("<title>Les</title><p>x</p>")), std::vector<std::string>{"<p>x</p>"});
  EXPECT_EQ(Parsed("<p>x</p>").title, "");
}

// The class id loses its prefix, in whatever case it is written, and its blanks, but keeps the
// case of its own letters. A width of "640" is read as 640, a height of "12em" as 0.
TEST(PageParser, AnObjectGivesItsIdClassIdSizeAndItsOwnParametersInOrder) {
  const Page page = Parsed(R"(<body>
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
  // Values keep their blanks and a repeated name stays in twice, in order. A missing value becomes
  // an empty text; a param without a name, or one inside a nested div, is left out.
  EXPECT_EQ(object.params,
            (PropertyBag{{"prmNrBeslisVar", " 3 "}, {"prmNrBeslisVar", "4"}, {"prmSTR_RL", ""}}));
  EXPECT_EQ(object.line, 2);
}

TEST(PageParser, InlineScriptsOfHeadAndBodyInDocumentOrderWithTheLineTheirCodeStartsOn) {
  const Page page = Parsed(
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
  // The script with a src is counted and not listed; the template is neither, as its type is no
  // script language.
  EXPECT_EQ(page.externalScripts, 1);
  // Scripts do not split the text around them: the paragraph and the blanks between the scripts
  // make one block.
  ASSERT_EQ(TextsOf(page).size(), 1u);
  EXPECT_EQ(TextsOf(page)[0].find("()"), std::string::npos) << "no code shows";
}

TEST(PageParser, ButtonsInAParagraphLeaveNoEmptyTextBetweenThem) {
  const Page page = Parsed(
      "<body><p>\n<button onclick=\"a()\">Nieuw\n  probleem</button>\n"
      "<button\n onclick='b()'><b>Opslaan</b></button></p>");
  // The line ends around the buttons and the paragraph that holds them would make blocks of
  // nothing but blanks; "BB" shows that these are dropped.
  ASSERT_EQ(KindsOf(page), "BB");
  const auto& first = std::get<PageButton>(page.blocks[0]);
  const auto& second = std::get<PageButton>(page.blocks[1]);
  EXPECT_EQ(first.caption, "Nieuw probleem");
  EXPECT_EQ(first.onclick, "a()");
  EXPECT_EQ(first.line, 2);
  EXPECT_EQ(second.caption, "Opslaan");
  EXPECT_EQ(second.line, 5);
}

// Empty, unfinished or undecodable text is still read without a refusal; Parsed itself fails the
// test if one comes.
TEST(PageParser, AnyTextIsAPage) {
  for (const char* html : {"", "gewoon tekst", "<object", "<p><b><i>open", "\xff\xfe<\0>"}) {
    SCOPED_TRACE(html);
    const Page page = Parsed(html);
    EXPECT_TRUE(page.scripts.empty());
  }
}

std::string Repeated(const std::string& text, int times) {
  std::string all;
  for (int i = 0; i < times; ++i)
    all += text;
  return all;
}

// The tags are left open on purpose: the depth is what counts. The body and the html element
// around it add two levels, which is why tests at the limit ask for kMostPageNesting - 2.
std::string Nested(const char* tag, int depth, const std::string& inside) {
  return "<body>" + Repeated(std::string("<") + tag + ">", depth) + inside;
}

// The parser adds a table's body and row to each table a cell stands in: nested just within
// the limit, the page's tree is deeper still, and what lies that deep shows as text.
TEST(PageParser, ADeeplyNestedPageIsReadToItsInnermostText) {
  // The script lies as deep as the text, so the test also sees that code at that depth is not
  // shown as text.
  const std::string inside = "binnenin<script>verborgen()</script></body>";
  // Each round of the table case writes two elements, so half as many rounds reach about the depth
  // of the spans.
  for (const std::string& html :
       {Nested("span", kMostPageNesting - 2, inside),
        "<body>" + Repeated("<table><td>", kMostPageNesting / 2 - 1) + inside}) {
    SCOPED_TRACE(html.substr(0, 30));
    const Page page = Parsed(html);
    ASSERT_EQ(TextsOf(page).size(), 1u);
    EXPECT_NE(TextsOf(page)[0].find("binnenin"), std::string::npos);
    EXPECT_EQ(TextsOf(page)[0].find("verborgen"), std::string::npos);
  }
  // The button takes one level itself, so one span fewer fits than in the cases above.
  const Page button =
      Parsed("<button onclick='a()'>" + Nested("span", kMostPageNesting - 3, inside));
  ASSERT_EQ(KindsOf(button), "B");
  EXPECT_NE(std::get<PageButton>(button.blocks[0]).caption.find("binnenin"), std::string::npos);
}

// The parser's time per element grows with its depth, and its clean-up recursed once per level
// (400,000 levels ran it out of stack): nesting beyond any lesson is refused before parsing,
// in every form a page can nest.
TEST(PageParser, NestingDeeperThanAnyLessonIsRefusedBeforeItIsParsed) {
  constexpr int kHostile = 400000;
  const std::string refusal = "De pagina is te diep genest (meer dan " +
                              std::to_string(kMostPageNesting) + " elementen in elkaar)";
  // The cases differ in what makes them deep. An end tag </p> without an open paragraph creates an
  // empty one and closes no span; inside svg an input is no void element and stays open; a >
  // within quotes does not end its tag; the comments end early, so the tags behind them count.
  const struct {
    const char* name;
    std::string html;
  } cases[] = {
      {"div", Nested("div", kHostile, "x")},
      {"span", Nested("span", kHostile, "x")},
      {"bold", Nested("b", kHostile, "x")},
      {"list items in lists", Repeated("<ul><li>", kHostile / 2)},
      {"cells in tables", Repeated("<table><tr><td>", kHostile / 3)},
      {"formatting closed across a block", Repeated("<b><div></b>", kHostile / 2)},
      {"end tags that close nothing", Repeated("<span></p>", kHostile)},
      {"inside svg", "<svg>" + Repeated("<g>", kHostile)},
      {"voids inside svg", "<svg>" + Repeated("<input>", kHostile)},
      {"past a comment", "<!-- x -- y --!><!-->" + Nested("i", kHostile, "")},
      {"attributes holding a >", Repeated("<div title='a>b' class=\"</div>\">", kHostile)},
      {"a select's raw text that is not", "<select><xmp></select>" + Nested("div", kHostile, "")},
      {"just past the limit", Nested("div", kMostPageNesting + 1, "")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PageOrRefusal read = ParsePage(c.html);
    EXPECT_FALSE(read.page);
    // The text is compared whole and names no file, since ParsePage gets only the text; ReadPage
    // adds the path.
    EXPECT_EQ(read.refusal, refusal);
  }
}

// What lessons write, sloppy or not, stays far from the limit however long the page.
TEST(PageParser, LongPagesOfSiblingsAndUnclosedElementsAreNotDeep) {
  // A count of start tags alone would refuse these pages. A new p, li, td, dt or option closes the
  // one before it, voids hold nothing, and tags within a script or a comment are no elements, so
  // the depth stays small.
  constexpr int kMany = 10000;
  const struct {
    const char* name;
    std::string html;
  } cases[] = {
      {"closed elements", Repeated("<div><p><b>a</b> <i>b</i></p></div>", kMany)},
      {"paragraphs left open", Repeated("<p>a", kMany)},
      {"list items left open", "<ul>" + Repeated("<li>a", kMany) + "</ul>"},
      {"lists closing their items", Repeated("<ol><li><p>a</ol>", kMany)},
      {"cells and rows left open", "<table>" + Repeated("<tr><td>a<td><p>b", kMany) + "</table>"},
      {"definitions", "<dl>" + Repeated("<dt>a<dd>b", kMany) + "</dl>"},
      {"options", "<select>" + Repeated("<option>a", kMany) + "</select>"},
      {"voids", Repeated("<br><img src=x><hr><input>", kMany)},
      {"a script of tags", "<script>" + Repeated("<div>", kMany) + "</script><p>x</p>"},
      {"a comment of tags", "<!--" + Repeated("<div>", kMany) + "--><p>x</p>"},
      {"at the limit", Nested("div", kMostPageNesting - 2, "x")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PageOrRefusal read = ParsePage(c.html);
    EXPECT_TRUE(read.page) << read.refusal;
  }
}

// Formatting left open is copied into every block that follows: a small page that would ask
// the parser for gigabytes is refused when the parser's memory reaches its budget.
TEST(PageParser, APageThatWouldTakeThePagesMemoryIsRefused) {
  std::string html = "<p>";
  // The ids make each b different: the HTML standard keeps no more than three equal formatting
  // elements open for copying. Half the nesting limit keeps the page from being refused for its
  // depth.
  for (int i = 0; i < kMostPageNesting / 2; ++i)
    html += "<b id=" + std::to_string(i) + ">";
  // Closing the paragraph leaves the b elements to be reopened in each div: with 100 of them,
  // 40,000 divs would take four million elements.
  html += "</p>" + Repeated("<div>x</div>", 40000);
  // Shows that the page is small, so that its size in bytes is not what gets it refused.
  ASSERT_LT(html.size(), kMostPageBytes / 8);
  const PageOrRefusal read = ParsePage(html);
  EXPECT_FALSE(read.page);
  EXPECT_EQ(read.refusal, "De pagina vraagt te veel geheugen om te lezen (meer dan 256 MB)");
}

// Reads the page with the heap held to 512 MiB, and ends the process: 0 when the page was read.
[[noreturn]] void ReadInLittleMemory(const std::string& html) {
  const rlimit limit{512u << 20, 512u << 20};
  // The limit holds for the whole process and the hard limit drops with it, so this runs in a
  // child process that ends here and not in the test's own.
  setrlimit(RLIMIT_DATA, &limit);
  const PageOrRefusal read = ParsePage(html);
  std::exit(read.page && read.page->blocks.size() == 1 ? 0 : 1);
}

// Every end tag that closes nothing is a fault of the page; a parser that kept each fault
// with the elements open at it would need memory by the square of a small page's size.
TEST(PageParserDeathTest, APageOfFaultsIsReadInLittleMemory) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer's own allocator does not fit the heap limit";
#endif
  // In this style gtest starts the test program anew for the child instead of going on in a fork,
  // so the heap held to 512 MiB is a fresh one.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Exit code 0 means a page of exactly one block; a refusal gives 1, and running out of memory
  // ends in neither. The empty pattern accepts whatever the child writes.
  EXPECT_EXIT(
      ReadInLittleMemory(Nested("span", kMostPageNesting - 2, "x" + Repeated("</div>", 500000))),
      ::testing::ExitedWithCode(0), "");
}

// ---- The page's scripts ----

TEST(PageParser, OnlyScriptsABrowserRunsAtLoadAreRun) {
  // A type attribute, even an empty one, decides before language does, so the first VBScript case
  // runs and so does the last. A script for an event runs if that is the window's onload; others
  // are skipped without counting as another language.
  const struct {
    const char* script;
    bool run;
    int otherLanguage;
  } cases[] = {
      {"<script language='JavaScript'>", true, 0},
      {"<script language='javascript1.2'>", true, 0},
      {"<script type='' language='VBScript'>", true, 0},
      {"<script for='window' event='onload()'>", true, 0},
      {"<script for=' Window ' event='onload'>", true, 0},
      {"<script for='Varo1' event='Click()'>", false, 0},
      {"<script for='window' event='onresize'>", false, 0},
      {"<script language='VBScript'>", false, 1},
      {"<script language=' vbscript '>", false, 1},
      {"<script LANGUAGE='vbs'>", false, 1},
      {"<script type='text/VBScript'>", false, 1},
      {"<script type='text/javascript' language='VBScript'>", true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    const Page page = Parsed(std::string(c.script) + "code()</script>");
    EXPECT_EQ(page.scripts.size(), c.run ? 1u : 0u);
    EXPECT_EQ(page.otherLanguageScripts, c.otherLanguage);
  }
}

// ---- The page's file ----

class PageFile : public ::testing::Test {
 protected:
  std::string Path(const char* name) const { return (folder_ / name).string(); }
  TempFolder folder_;
};

// The same front door as a tableau file's, with its messages; a pipe or a device is never
// read, so nothing waits and nothing grows without end.
TEST_F(PageFile, OnlyAPlainFileIsRead) {
  // Opening a pipe that has no writer would block, so a reader that tried it would hang this test
  // instead of failing it.
  const std::string pipe = Path("pijp.html");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  // The link's name looks like a page but leads to a device that yields zeros without end: what
  // counts is the file behind the link.
  const std::string zeros = Path("nullen.html");
  std::filesystem::create_symlink("/dev/zero", zeros);
  const std::string loop = Path("kring.html");
  std::filesystem::create_symlink("kring.html", loop);
  // The last name holds a NUL in its middle; handed on as a C string it would be cut to the path
  // of "a", another file than the one asked for.
  for (const std::string& path : {pipe, zeros, loop, Path("weg.html"), folder_.path().string(),
                                  Path("a") + std::string(1, '\0') + "b.html"}) {
    SCOPED_TRACE(path);
    const PageOrRefusal read = ReadPage(path);
    EXPECT_FALSE(read.page);
    Tableau tableau;
    // The tableau reader gives the expected text, so the two readers cannot drift apart in what
    // they say.
    const FileResult asTableau = LeesTableau(tableau, path);
    ASSERT_EQ(asTableau.status, FileResult::Status::kFailed);
    EXPECT_EQ(read.refusal, asTableau.description);
  }
}

TEST_F(PageFile, APageFileIsReadUpToItsSizeLimit) {
  const std::string page = Path("les.html");
  const std::string paragraph = "<p>Een alinea van de les.</p>\n";
  // The division rounds down: with 30 bytes to a paragraph the file ends at most 29 bytes under
  // the limit, and the one paragraph added below takes it over. The unnamed stream closes with the
  // statement, so the file is complete before it is read.
  std::ofstream(page) << Repeated(paragraph, kMostPageBytes / paragraph.size());
  const PageOrRefusal read = ReadPage(page);
  ASSERT_TRUE(read.page) << read.refusal;
  EXPECT_EQ(TextsOf(*read.page).size(), 1u);

  std::ofstream(page, std::ios::app) << paragraph;
  const PageOrRefusal big = ReadPage(page);
  EXPECT_FALSE(big.page);
  EXPECT_EQ(big.refusal, "Het bestand is te groot voor een lespagina (meer dan 4 MB): " + page);
}

// ReadPage passes on the parser's refusal and puts a colon and the path behind it.
TEST_F(PageFile, APageRefusedByItsNestingNamesItsFile) {
  const std::string page = Path("diep.html");
  std::ofstream(page) << Nested("div", 100000, "");
  EXPECT_EQ(ReadPage(page).refusal, ParsePage(Nested("div", 100000, "")).refusal + ": " + page);
}

// The last extension decides, in upper or lower case. A name that is nothing but ".html" is a
// hidden file without an extension, so it is no page.
TEST(PageFiles, PagesAreHtmlFilesAndEverythingElseATableau) {
  EXPECT_TRUE(IsPageFile("les.html"));
  EXPECT_TRUE(IsPageFile("map/LES.HTM"));
  EXPECT_FALSE(IsPageFile("les.tbl"));
  EXPECT_FALSE(IsPageFile(".html"));
  EXPECT_FALSE(IsPageFile("les.html.tbl"));
}

}  // namespace
}  // namespace tablaris
