#pragma once

#include "app/app.h"
#include "store/keys/action.h"
#include "ui/window/actions/cursor_moves.h"

namespace quorin::app {

// Carries out one bound action for a window: window work is queued on the
// App, the panes' own actions change the window's state, and the window is
// drawn again when they changed something.
void run_action(App& app, AppWindow& window, store::Action action);

// Where the focused pane's view lies in the window as it is now, for the
// keyboard's cursor moves.
ui::CursorMoveGeometry cursor_move_geometry(const AppWindow& window);

}  // namespace quorin::app
