// The example lesson pages promise what the control shows: the optimum that the Big-M lesson
// quotes is the text the last tableau of its problem shows, in decimals and in fractions.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <variant>

#include "engine/commands/property_bag.h"
#include "engine/commands/worked_solution.h"
#include "host/page/page.h"
#include "numbers/number_text.h"
#include "support/recording_face.h"

namespace tablaris {
namespace {

std::string FileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  EXPECT_TRUE(file) << path;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The problem a page's first object sets up with its parameters.
Tableau ProblemOf(const std::string& html) {
  const PageOrRefusal read = ParsePage(html);
  EXPECT_TRUE(read.page) << read.refusal;
  if (!read.page) return {};
  for (const PageBlock& block : read.page->blocks) {
    if (const auto* object = std::get_if<PageObject>(&block)) {
      EngineFixture fixture;
      EXPECT_FALSE(ReadPropertyBag(fixture.context, object->params));
      return fixture.tableau;
    }
  }
  ADD_FAILURE() << "no object on the page";
  return {};
}

TEST(ExamplePages, TheBigMLessonQuotesItsOptimumAsTheTableauShowsIt) {
  const std::string html = FileText(EXAMPLES_DIR "/les2-big-m.html");
  const Tableau last = WorkedSolution(ProblemOf(html)).back().model;
  ASSERT_EQ(EndingOf(last).kind, TrailEnding::Kind::kOptimal);
  for (const Bool16 fractions : {kFalse, kTrue}) {
    SCOPED_TRACE(fractions == kTrue ? "in fractions" : "in decimals");
    Tableau shown = last;
    shown.blnBreuken = fractions;
    const BasicSolution solution = BasicSolutionShown(shown);
    for (const std::string& text : {solution.f, solution.decision.at(0), solution.decision.at(1)}) {
      EXPECT_NE(html.find(Trimmed(text)), std::string::npos) << Trimmed(text);
    }
  }
}

}  // namespace
}  // namespace tablaris
