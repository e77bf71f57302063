#pragma once

#include <string>

#include "engine/model/control_state.h"
#include "engine/model/problem_setup.h"
#include "engine/model/tableau.h"
#include "numbers/general_number_text.h"

namespace tablaris {

// The largest tableau a Big-M problem makes: 10 decision variables and ten >= rows, so 30
// columns. min c.x with positive rows and right-hand sides: feasible and bounded, reached in
// several sweeps.
inline Tableau LargestBigMProblem() {
  constexpr int kSize = 10;
  auto fields = [](auto value, int count) {
    std::string text;
    for (int k = 0; k < count; ++k)
      text += (k > 0 ? "," : "") + GeneralNumberText(value(k));
    return text;
  };
  Tableau t;
  ControlState control;
  t.NrBeslisVar = kSize;
  t.NrKleinerGelijkVglen = 0;
  t.NrGroterGelijkVglen = kSize;
  t.NrGelijkVglen = 0;
  t.RecomputeDerivedCounts();
  InitTableau(t);
  // The F row of a minimum holds the costs themselves.
  ApplyParameterText(t, control, ParameterText::kDLfunctie,
                     fields([](int j) { return 1 + (2 * j) % 5; }, kSize));
  ApplyParameterText(
      t, control, ParameterText::kGroterGelijkVglen,
      fields([](int k) { return 1 + (3 * (k / kSize) + 5 * (k % kSize)) % 7; }, kSize * kSize));
  ApplyParameterText(t, control, ParameterText::kRL,
                     fields([](int i) { return 20 + 3 * i; }, kSize));
  return t;
}

}  // namespace tablaris
