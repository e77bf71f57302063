#include "engine/history/history_trail.h"

#include <cstddef>
#include <string>

namespace tablaris {
namespace {

// The descriptions of a run of steps that swept nothing, at most this many named.
constexpr int kNamedStepsOfARun = 3;

bool SetsUp(StepKind kind) {
  return kind == StepKind::kNewProblem || kind == StepKind::kOpenFile || kind == StepKind::kReset;
}

// Where the trail starts: just after the last setting up, or at the first step kept.
std::size_t FirstStepOfTrail(const History& history) {
  const auto& done = history.Done();
  for (std::size_t i = done.size(); i > 0; --i) {
    if (SetsUp(done[i - 1].step.kind)) return i - 1;
  }
  return 0;
}

// A run of steps without a sweep ends in one tableau: "Cel F, x 1: 3; Cel F, x 2: 2", or for a
// long run its length and the last step.
class QuietRun {
 public:
  void Add(const std::string& description) {
    ++length_;
    if (length_ <= kNamedStepsOfARun) named_ += (length_ > 1 ? "; " : "") + description;
    last_ = description;
  }
  bool Empty() const { return length_ == 0; }
  std::string Description() const {
    if (length_ <= kNamedStepsOfARun) return named_;
    return std::to_string(length_) + " stappen, de laatste: " + last_;
  }

 private:
  int length_ = 0;
  std::string named_;
  std::string last_;
};

void AddSweeps(Trail& trail, const DoneStep& done, const Tableau& after,
               const OptimiseReplay& replay) {
  const Step& step = done.step;
  if (step.kind == StepKind::kOptimise) {
    Trail replayed = replay(done.before.model, step.pivots);
    if (replayed.empty()) {
      trail.push_back({step.description, 0, 0, after});
      return;
    }
    replayed.back().model = after;  // the verdict's marks as Optimise left them
    for (TrailTableau& tableau : replayed)
      trail.push_back(std::move(tableau));
    return;
  }
  const Pivot pivot = step.pivots.front();
  trail.push_back({step.description, pivot.row, pivot.column, after});
}

}  // namespace

Trail TrailOf(const History& history, const Tableau& now, const OptimiseReplay& replay) {
  const auto& done = history.Done();
  if (done.empty()) return {{"", 0, 0, now}};
  const std::size_t first = FirstStepOfTrail(history);
  Trail trail;
  QuietRun quiet;
  if (!SetsUp(done[first].step.kind)) trail.push_back({"", 0, 0, done[first].before.model});
  for (std::size_t i = first; i < done.size(); ++i) {
    const Step& step = done[i].step;
    const Tableau& after = history.ModelAfter(i, now);
    if (step.pivots.empty() && step.kind != StepKind::kOptimise) {
      // A quiet step after a quiet one takes the place of its tableau.
      if (!quiet.Empty()) trail.pop_back();
      quiet.Add(step.description);
      trail.push_back({quiet.Description(), 0, 0, after});
      continue;
    }
    quiet = QuietRun();
    AddSweeps(trail, done[i], after, replay);
  }
  return trail;
}

}  // namespace tablaris
