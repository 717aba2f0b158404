#pragma once

#include <cstdint>

#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// Ends the window's drag capture early (Escape, a press that arrives while a
// release was lost, the window losing focus): a started rubber band gives
// the tab back the selection it replaced, a file drag drops what it
// carries, a dragged side chooser leaves its region where it was. The
// pending release actions are emptied either way. True when a
// capture was active.
bool cancel_drag(UiState& ui);

// Empties what a release would carry out or count as a click: the pending
// opens, the blank-area record and the pane's row record. Called once a
// press turns into a real drag.
void drop_pending_release_actions(UiState& ui, std::uint32_t pane_id);

}  // namespace quorin::ui
