#pragma once

#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// Drops what the pointer was over when a layer above the panes takes it:
// the quick bar's hover, the divider, column-edge, column-header and
// scrollbar hovers, the toolbar element, the pop-up zones (their loss is
// no change of their own) and every pane's hover marks. Dialog hovers,
// pop-up item hovers and the group-header hover stay. True when something
// was set.
bool clear_hover(UiState& ui);

}  // namespace quorin::ui
