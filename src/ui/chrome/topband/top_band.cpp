/*
 * Computes the boxes of the top band's three buttons and the room a tab strip leaves beside them.
 * Everything at the left shifts by one platform width, read from window_full_screen anew on each
 * call.
 */
#include "ui/chrome/topband/top_band.h"

#include "platform/window/window_buttons.h"
#include "store/quickbar/quick_bar.h"
#include "ui/chrome/quickbar/quick_bar_layout.h"

namespace quorin::ui {

Rect sidebar_toggle_rect(float row_height) {
  // The menu button starts at 2 and is 40 wide, so 42 puts the toggle edge to edge with it.
  return Rect{42.0F + platform::window_buttons_width(window_full_screen.load()), 2.0F, 40.0F, row_height};
}

Rect main_menu_button_rect(float row_height) {
  // Room is kept for the window's own buttons only where they are drawn
  // inside the window.
  const float x = 2.0F + platform::window_buttons_width(window_full_screen.load());
  return Rect{x, 2.0F, 40.0F, row_height};
}

Rect activity_button_rect(float window_width, float row_height) {
  return Rect{window_width - 42.0F, 2.0F, 40.0F, row_height};
}

float top_band_left_clearance(bool quick_bar_shown) {
  const float window_buttons = platform::window_buttons_width(window_full_screen.load());
  return quick_bar_shown ? window_buttons : window_buttons + kTitleButtonClearance;
}

float top_band_left_clearance() {
  const store::QuickBarSettings s = store::quick_bar_settings();
  // Settings that yield zero rows count as a hidden quick bar.
  return top_band_left_clearance(store::quickbar_row_count(s.layout, s.tools, s.favorites) > 0);
}

}  // namespace quorin::ui
