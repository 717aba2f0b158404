#pragma once

#include "fs/tabs/tab_context.h"
#include "ui/tabs/load_starters.h"

namespace quorin::ui {

struct UiState;

// Turns inline folder expansion of the focused pane's active tab on or
// off. Only a browsable folder tab changes: whatever sub-folder loading
// was queued or running stops, the hover is dropped and the rows and count
// labels are made again. Switching it on then queues every sub-folder and
// starts as many loads as the in-flight limit allows through `start` (with
// no child starter the next frame starts them). False when nothing changed.
bool toggle_focused_expanded(UiState& ui, const fs::TabContext& ctx, const LoadStarters& start);

}  // namespace quorin::ui
