#pragma once

#include "app/app.h"
#include "store/session/session_file.h"
#include "store/session/window_geometry.h"

namespace quorin::app {

// Where the window is, as session.ini keeps it: a minimised window or one
// without area has none; a position the window system does not tell leaves
// the size alone.
store::WindowGeometry window_geometry(const AppWindow& window);

// Every open window's pane tree and geometry in list order, and the focused
// window's position.
store::Session session_of(const App& app);

}  // namespace quorin::app
