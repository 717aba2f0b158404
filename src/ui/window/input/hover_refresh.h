#pragma once

#include "ui/window/state/window_host.h"

namespace quorin::ui {

// Recomputes what lies under the stored pointer position and asks for a
// redraw only when a hover marker changed.
void refresh_hover(const WindowContext& w);

// Chooses the pointer shape and has the host show it when it differs from
// the last one shown for this window.
void refresh_cursor(const WindowContext& w);

}  // namespace quorin::ui
