#pragma once

#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// Turns a started file drag into a drag to other programs: the dragged
// paths become the window's drag-out request (replacing an older one) and
// the drag inside the window ends. Only when every dragged path is a real
// place on disk; a drag holding a virtual location stays inside the
// window. True when it did so (the caller redraws).
bool begin_drag_out(UiState& ui);

// True when the logical point lies outside the window's logical rectangle.
bool outside_window(double x, double y, double width, double height);

}  // namespace quorin::ui
