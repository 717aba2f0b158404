#pragma once

#include "ui/views/file_view/pane_node.h"

namespace quorin::ui {

// Each pane's active tab springs its cursor pulse toward 0 over frame time
// `dt` (and drops it once over, or once its cursor or listing changed);
// the other tabs drop theirs. True while one still moves.
bool animate_cursor_pulses(PaneNode& root, float dt);

}  // namespace quorin::ui
