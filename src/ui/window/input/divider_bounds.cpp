/*
 * Turns a split's pixel needs into the lowest and highest ratio its divider may take.
 */
#include "ui/window/input/divider_bounds.h"

#include <algorithm>

#include "store/settings/look_settings.h"
#include "ui/views/file_view/pane_node.h"
#include "ui/chrome/tabs/tab_strip_layout.h"
#include "ui/views/file_view/tab_strip_metrics.h"
#include "ui/chrome/topband/top_band.h"

namespace quorin::ui {

RatioBounds divider_bounds(const capture::DividerDrag& divider) {
  if (divider.vertical) {
    const float extent = std::max(divider.height - kDividerThickness, 1.0F);
    const float room =
        tab_strip_metrics().height + toolbar_row_height() + store::font_size() + 8.0F * store::spacing();
    // With 120 of 400 pixels needed this gives 0.3 to 0.7; 300 of 400 caps at 0.45, leaving 0.45
    // to 0.55.
    const float lo = std::clamp(room / extent, 0.05F, 0.45F);
    return RatioBounds{lo, 1.0F - lo};
  }
  const float extent = std::max(divider.width - kDividerThickness, 1.0F);
  const float clearance = pane_meets_top_band(divider.y) ? top_band_left_clearance() : 0.0F;
  // A split starting right of the clearance yields a negative share, which ends as 0.05.
  return RatioBounds{std::clamp(std::max((clearance - divider.x) / extent, 0.0F), 0.05F, 0.95F), 0.95F};
}

}  // namespace quorin::ui
