// Undo and redo as the learner asks for them through a face: the cell left first, and the
// graphs cleared over a step between two problems.
#include "face/trail_steps.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/commands/undo_steps.h"
#include "engine/history/history.h"
#include "support/recording_face.h"

namespace tablaris {
namespace {

// Counts what the trail asks of the face; leaving the cell runs the test's own leaving.
class CountingTrailFace : public TrailFace {
 public:
  std::function<bool()> leave = [] { return true; };
  int left = 0;
  int cleared = 0;

  bool LeaveCell() override {
    ++left;
    return leave();
  }
  void ClearGraphPictures() override { ++cleared; }
};

struct TrailFixture {
  TrailFixture() { f.context.history = &history; }

  // A step of that kind, taken from the state as it stands, with the tableau number raised.
  void Take(StepKind kind) {
    DoneStep step{Step{kind, "stap", {}}, Capture(f.context), &f.context};
    ++f.tableau.intTableauNr;
    history.Record(std::move(step));
  }

  EngineFixture f;
  History history;
  CountingTrailFace face;
};

TEST(TrailSteps, OnlyAStepBetweenTwoProblemsClearsTheGraphs) {
  const struct {
    StepKind kind;
    int cleared;
  } cases[] = {{StepKind::kNewProblem, 1}, {StepKind::kOpenFile, 1}, {StepKind::kSweep, 0},
               {StepKind::kCellEntry, 0},  {StepKind::kOptimise, 0}, {StepKind::kReset, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    TrailFixture t;
    const int before = t.f.tableau.intTableauNr;
    t.Take(c.kind);
    ASSERT_TRUE(UndoTrailStep(t.f.context, t.face));
    EXPECT_EQ(t.face.cleared, c.cleared);
    EXPECT_EQ(t.f.tableau.intTableauNr, before);
    ASSERT_TRUE(RedoTrailStep(t.f.context, t.face));
    EXPECT_EQ(t.face.cleared, 2 * c.cleared);
    EXPECT_EQ(t.f.tableau.intTableauNr, before + 1);
    EXPECT_EQ(t.face.left, 2);
  }
}

TEST(TrailSteps, ARefusedCellStopsThemAndClearsNothing) {
  TrailFixture t;
  const int before = t.f.tableau.intTableauNr;
  t.Take(StepKind::kNewProblem);
  t.face.leave = [] { return false; };
  EXPECT_FALSE(UndoTrailStep(t.f.context, t.face));
  EXPECT_EQ(t.f.tableau.intTableauNr, before + 1);
  t.face.leave = [] { return true; };
  ASSERT_TRUE(UndoTrailStep(t.f.context, t.face));
  t.face.leave = [] { return false; };
  EXPECT_FALSE(RedoTrailStep(t.f.context, t.face));
  EXPECT_EQ(t.f.tableau.intTableauNr, before);
  EXPECT_EQ(t.face.cleared, 1);
}

TEST(TrailSteps, WithNothingToTakeTheCellIsNotLeft) {
  TrailFixture t;
  EXPECT_FALSE(UndoTrailStep(t.f.context, t.face));
  EXPECT_FALSE(RedoTrailStep(t.f.context, t.face));
  EXPECT_EQ(t.face.left, 0);
  EngineFixture without;
  EXPECT_FALSE(UndoTrailStep(without.context, t.face));
  EXPECT_EQ(t.face.left, 0);
}

// Leaving the cell stores its edit: that edit is undone, not the new problem before it.
TEST(TrailSteps, AnEditStoredOnLeavingIsTheStepUndoneAndLeavesNothingToRedo) {
  TrailFixture t;
  const int before = t.f.tableau.intTableauNr;
  t.Take(StepKind::kNewProblem);
  t.face.leave = [&t] {
    t.Take(StepKind::kCellEntry);
    return true;
  };
  ASSERT_TRUE(UndoTrailStep(t.f.context, t.face));
  EXPECT_EQ(t.f.tableau.intTableauNr, before + 1);
  EXPECT_EQ(t.face.cleared, 0);

  TrailFixture r;
  r.Take(StepKind::kNewProblem);
  ASSERT_TRUE(UndoTrailStep(r.f.context, r.face));
  r.face.leave = [&r] {
    r.Take(StepKind::kCellEntry);
    return true;
  };
  EXPECT_FALSE(RedoTrailStep(r.f.context, r.face));
  EXPECT_EQ(r.face.cleared, 1);
  EXPECT_EQ(r.f.tableau.intTableauNr, before + 1);
}

}  // namespace
}  // namespace tablaris
