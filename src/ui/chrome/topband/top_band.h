#pragma once

#include <atomic>

#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// Set by the renderer each frame from the drawn window: a full-screen window
// keeps less room free at the top-left.
inline std::atomic<bool> window_full_screen{false};

// The window manager draws the window's own buttons outside our window, so
// the two buttons at the top band's left sit where a full-screen window
// would have them.
Rect sidebar_toggle_rect(float row_height);
// The main menu's button at the top-left of the top band; `row_height` is
// the quick bar's first-row height.
Rect main_menu_button_rect(float row_height);
Rect activity_button_rect(float window_width, float row_height);

// Room a pane touching the top band keeps at the left of its tab strip: the
// main-menu button and the sidebar toggle share the tab strip's row while
// the quick bar is hidden.
float top_band_left_clearance(bool quick_bar_shown);
// The same for the current quick-bar settings.
float top_band_left_clearance();

}  // namespace quorin::ui
