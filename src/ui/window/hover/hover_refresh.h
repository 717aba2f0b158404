#pragma once

#include "app/app.h"

namespace quorin::app {

// Recomputes what lies under the stored pointer position and asks for a
// redraw only when a hover marker changed.
void refresh_hover(AppWindow& window);

// Chooses the pointer shape and shows it when it differs from the last
// one shown for this window.
void refresh_cursor(AppWindow& window);

}  // namespace quorin::app
