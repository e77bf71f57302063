#pragma once

#include "engine/commands/engine_context.h"
#include "numbers/exported.h"

namespace tablaris {

// The index in txtTableau of the cell of visible row i and visible column j, from 1.
constexpr int CoefficientIndex(int i, int j) {
  return (i - 1) * kVisibleColumns + j;
}

// RefreshTableau at the model's window position.
TABLARIS_EXPORT void Redraw(EngineContext& context);

// The graph refresh: when "&Grafisch" is checked, uncheck it and run its click handler,
// which checks it again and draws anew. Nothing when the graph is not shown.
void RefreshGraph(EngineContext& context);

// Scroll-bar sync: both bars to the window position with their change events gated.
TABLARIS_EXPORT void SyncScrollBars(EngineContext& context);
TABLARIS_EXPORT void SyncHScrollBar(EngineContext& context);
void SyncVScrollBar(EngineContext& context);

// Range setting after a show, Reset or reading a file: 1..NrKolommen-4 and 1..NrVglen-6 with
// the window position as values, change events gated.
void SetScrollRanges(EngineContext& context);
// The bars to the ranges the control holds, with the window position as values, change
// events gated.
void ApplyScrollRanges(EngineContext& context);

// "&Grafisch" enabled only for two decision variables, unchecked, the graph hidden.
void ResetGraphItem(EngineContext& context);

}  // namespace tablaris
