#include "engine/method/cycle_guard.h"

#include <gtest/gtest.h>

#include <vector>

namespace tablaris {
namespace {

Tableau WithBasis(const std::vector<int>& basis) {
  Tableau t;
  t.NrKleinerGelijkVglen = static_cast<std::int16_t>(basis.size());
  t.RecomputeDerivedCounts();
  for (std::size_t i = 0; i < basis.size(); ++i)
    t.intBasis[i + 1] = static_cast<std::int16_t>(basis[i]);
  return t;
}

struct BasisRun {
  const char* name;
  std::vector<std::vector<int>> bases;  // the first is the start
  std::vector<bool> recorded;           // Record's answer for each after the start
  PivotRule ruleAtEnd;
};

// A basis repeats when it holds the same columns in any order; a first repeat turns to Bland's
// rule, a repeat under it ends the run.
TEST(CycleGuard, ABasisRepeatsWhenItHoldsTheSameColumnsInAnyOrder) {
  const BasisRun runs[] = {
      {"distinct columns", {{1, 2, 3}, {4, 2, 3}, {4, 5, 3}}, {true, true}, PivotRule::kDantzig},
      {"the start again, reordered",
       {{1, 2, 3}, {4, 2, 3}, {3, 1, 2}, {4, 2, 3}, {3, 2, 4}},
       {true, true, true, false},
       PivotRule::kBland},
      {"a column twice is not the column once",
       {{2, 2, 5}, {2, 5, 5}, {5, 2, 2}, {2, 5, 2}},
       {true, true, false},
       PivotRule::kBland},
      {"rows without a basis variable",
       {{0, 0, 1}, {0, 1, 2}, {0, 2, 1}, {1, 0, 0}, {0, 1, 0}},
       {true, true, true, false},
       PivotRule::kBland},
      {"the largest columns",
       {{30, 29}, {29, 28}, {28, 30}, {30, 29}},
       {true, true, true},
       PivotRule::kBland},
  };
  for (const BasisRun& run : runs) {
    SCOPED_TRACE(run.name);
    CycleGuard guard(WithBasis(run.bases.front()));
    std::vector<bool> recorded;
    for (std::size_t i = 1; i < run.bases.size(); ++i)
      recorded.push_back(guard.Record(WithBasis(run.bases[i])));
    EXPECT_EQ(recorded, run.recorded);
    EXPECT_EQ(guard.Rule(), run.ruleAtEnd);
  }
}

TEST(CycleGuard, ARunOfNewBasesEndsAtTheStepLimit) {
  Tableau t = WithBasis({1, 2, 3, 4});
  CycleGuard guard(t);
  int recorded = 0;
  // Four distinct columns of 30 in lexical order: every basis new, more of them than the limit.
  for (int a = 1; a <= 30; ++a)
    for (int b = a + 1; b <= 30; ++b)
      for (int c = b + 1; c <= 30; ++c)
        for (int d = c + 1; d <= 30; ++d) {
          if (a == 1 && b == 2 && c == 3 && d == 4) continue;  // the start
          t.intBasis[1] = static_cast<std::int16_t>(d);
          t.intBasis[2] = static_cast<std::int16_t>(a);
          t.intBasis[3] = static_cast<std::int16_t>(c);
          t.intBasis[4] = static_cast<std::int16_t>(b);
          if (!guard.Record(t)) {
            EXPECT_EQ(recorded, CycleGuard::kMaxSteps);
            EXPECT_EQ(guard.Rule(), PivotRule::kDantzig);
            return;
          }
          ++recorded;
        }
  ADD_FAILURE() << "the run never ended";
}

}  // namespace
}  // namespace tablaris
