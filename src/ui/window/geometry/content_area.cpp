/*
 * Carves the area for panes out of the logical window: the margins and quick bar come off first,
 * then the sidebar.
 */
#include "ui/window/geometry/content_area.h"

#include <algorithm>

#include "ui/chrome/quickbar/quick_bar_style.h"
#include "ui/chrome/sidebar/sidebar_geometry.h"
#include "ui/chrome/transfers/transfer_pill.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

Rect content_rect(float logical_width, float logical_height) {
  // The panes start below the quick bar, which takes no room while hidden.
  const float bar = quick_bar_height(quick_bar_style(), current_quick_bar_metrics());
  // In a 1000 by 700 window a 30 px bar gives y 32 and height 666, so the bottom stays at 698; the
  // clamps keep a tiny window from yielding a negative size.
  return Rect{2.0f, 2.0f + bar, std::max(logical_width - 4.0f, 0.0f),
              std::max(std::max(logical_height - 4.0f, 0.0f) - bar, 0.0f)};
}

Rect content_rect(const UiState& ui, float logical_width, float logical_height) {
  // The pill's reserve goes in as the window height, so margin and bar come off it in the same
  // way.
  const Rect area = content_rect(logical_width, transfer_pill_reserve(ui.transfer_pill, logical_width, logical_height));
  return beside_sidebar(area, *ui.sidebar, logical_width);
}

}  // namespace quorin::ui
