#pragma once

#include <functional>

#include "fs/tabs/tab_context.h"
#include "store/session/window_snapshot.h"
#include "ui/ui_state.h"

namespace quorin::ui {

// What the stores keep of a window's panes: every split with its target
// ratio and direction, every pane with its tabs (location, history, view
// fields) and active tab, and the focused pane's position in tree order.
store::WindowSnapshot snapshot_window(const UiState& ui);

// A window's state with the pane tree of the snapshot: panes and splits get
// fresh ids in tree order, tabs are listed anew on their locations and keep
// their history when its current entry is still their location. The focus
// goes to the pane at the saved position (the first pane when it is gone).
UiState ui_state_from_snapshot(const fs::TabContext& ctx, const store::WindowSnapshot& snapshot,
                               std::function<void()> wake, float width);

}  // namespace quorin::ui
