/*
 * Starts from a list that fills the pane's whole body and cuts the docked panel out of it on one
 * side. A hidden panel, or one that does not fit, returns that uncut list as it stands. The
 * panel's size is settled by the same helper for both axes, with the pane's width for a side dock
 * and the usable height for a band.
 */
#include "ui/views/file_view/preview_panel_split.h"

#include <algorithm>
#include <cmath>

#include "store/folder_views/folder_view.h"
#include "store/settings/look_settings.h"

namespace quorin::ui {

namespace {

// The stored size kept within [least, room - keep] (never above the room
// left); none when that leaves less than `least`.
std::optional<float> fitted_size(float stored, float room, float least, float keep) {
  const float wanted = std::isnan(stored) ? least : stored;
  // The inner max keeps clamp's bounds in order, which clamp requires, and the outer min cuts the
  // result back to the room left. Beside a list in 500 px, a stored 300 becomes 260; in 360 px
  // only 120 is left, below 140, so there is no panel.
  const float size = std::min(std::clamp(wanted, least, std::max(least, room - keep)), std::max(0.0F, room - keep));
  if (size < least) return std::nullopt;
  return size;
}

}  // namespace

PanelSplit split_preview_panel(const Tab& tab, const PaneHeaderMetrics& header, float width, float height,
                               float bottom) {
  const float top = header.tab_strip + header.toolbar_row + 4.0F * store::spacing();
  const float usable = std::max(0.0F, height - bottom - top);
  PanelSplit split{.panel = std::nullopt, .list = ListArea{0.0F, top, width, height, bottom}};
  if (!side_details_shown(tab)) return split;

  using store::PanelSide;
  const PanelSide side = store::panel_side_of_preview_side(tab.preview_side);
  if (side == PanelSide::Left || side == PanelSide::Right) {
    const auto size = fitted_size(tab.preview_size, width, kMinBesideWidth, kListKeepsBeside);
    if (!size) return split;
    const bool left = side == PanelSide::Left;
    split.panel = Rect{left ? 0.0F : width - *size, top, *size, usable};
    split.list.left = left ? *size : 0.0F;
    split.list.width = width - *size;
    return split;
  }
  const auto size = fitted_size(tab.preview_size, usable, kMinBandHeight, kListKeepsBelow);
  if (!size) return split;
  if (side == PanelSide::Bottom) {
    split.panel = Rect{0.0F, height - bottom - *size, width, *size};
    // The list's height stays the pane's, so a band takes its room through bottom or top alone.
    split.list.bottom += *size;
  } else {
    split.panel = Rect{0.0F, top, width, *size};
    split.list.top += *size;
  }
  return split;
}

}  // namespace quorin::ui
