#pragma once

#include "ui/window/state/wheel_services.h"
#include "ui/window/input/pane_press.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// Applies a wheel event (pixels; a positive dy moves the content towards
// its start) to what lies under the pointer: the sidebar, a pane's tab
// strip while it overflows, then the pane's active tab: a terminal's
// scrollback, a preview, the history drop-down, the breadcrumb trail, the
// columns view, the gallery, or the list. Does nothing while a drag
// capture is active.
void wheel_scroll(UiState& ui, const PaneArea& area, WheelServices& services, const WheelAt& at);

// A strip's horizontal scroll after a wheel event: the vertical delta
// (negated: wheel down moves towards later items) when it dominates, else
// the horizontal one, within 0 and the overflow. `vertical_on_tie` picks
// the vertical delta when both are equally large.
float strip_scroll_after(float scroll, float overflow, double dx, double dy, bool vertical_on_tie);

// The lines a terminal view moves for a pixel delta: one text row height
// (`row_height`) per line, rounded half away from zero and saturated to 32
// bits; positive moves into the scrollback.
std::int32_t terminal_wheel_lines(double dy, float row_height);

}  // namespace quorin::ui
