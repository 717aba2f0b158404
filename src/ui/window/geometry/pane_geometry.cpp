/*
 * Turns window sizes into pane layouts and list measures. The functions that take a UiState work
 * on a size passed in, while those that take a WindowContext build on the surface size the host
 * reports at that moment. The host is asked again on each call, so two results fit together only
 * while the surface and the state stay the same. cursor_move_geometry sits on top and joins the
 * page size with the focused pane's view.
 */
#include "ui/window/geometry/pane_geometry.h"

#include <algorithm>
#include <cmath>

#include "store/settings/display_scale.h"
#include "ui/views/details/details_view.h"
#include "ui/views/file_view/pane_header_metrics.h"
#include "ui/views/file_view/pane_view_geometry.h"
#include "ui/window/geometry/content_area.h"

namespace quorin::ui {

PaneLayout layout_pane_area(const UiState& ui, float logical_width, float logical_height) {
  return layout_panes(ui, content_rect(ui, logical_width, logical_height));
}

DetailsListArea details_list_area(const Pane& pane, const Rect& r) {
  const PaneHeaderMetrics metrics = pane_header_metrics(pane.tab_strip_height);
  const float band = pane_toolbar_height(pane.toolbar_reveal, pane.rename_bar_height).band;
  // The footer band comes off the bottom: a pane at y 40, 600 high, with a 30 px band ends its
  // list at 610.
  return DetailsListArea{.rows_top = details_header_top(r.y, metrics) + metrics.text_line, .bottom = r.y + r.height - band};
}

float focused_list_height(const UiState& ui, float logical_width, float logical_height) {
  for (const PaneRect& r : layout_pane_area(ui, logical_width, logical_height).rects) {
    if (r.pane_id != ui.focused_pane_id) continue;
    const DetailsListArea area = details_list_area(focused_pane_ro(ui), r.rect);
    // A pane too short for its header and footer would give a negative height, so it counts as 0.
    return std::max(area.bottom - area.rows_top, 0.0F);
  }
  return 0.0F;
}

PaneArea pane_area_at(const UiState& ui, SurfaceSize surface) {
  const auto [lw, lh] = store::to_logical_size(surface.width, surface.height);
  return PaneArea{content_rect(ui, static_cast<float>(lw), static_cast<float>(lh)), lw, lh};
}

std::pair<int, int> logical_window_size(const WindowContext& w) {
  const SurfaceSize surface = w.host.surface_size();
  const auto size = store::to_logical_size(surface.width, surface.height);
  return {static_cast<int>(size.width), static_cast<int>(size.height)};
}

PaneArea window_pane_area(const WindowContext& w) { return pane_area_at(w.ui, w.host.surface_size()); }

PaneLayout window_pane_layout(const WindowContext& w) {
  const auto [lw, lh] = logical_window_size(w);
  return layout_pane_area(w.ui, static_cast<float>(lw), static_cast<float>(lh));
}

float window_focused_list_height(const WindowContext& w) {
  const auto [lw, lh] = logical_window_size(w);
  return focused_list_height(w.ui, static_cast<float>(lw), static_cast<float>(lh));
}

// Page moves go by the rows that fit the focused pane's list, at least one.
CursorMoveGeometry cursor_move_geometry(const WindowContext& w) {
  const Pane& focused = focused_pane_ro(w.ui);
  const float row = focused.tabs.empty() ? 1.0F : std::max(details_row_height(active_tab(focused)), 1.0F);
  // A 605 px list with 28 px rows holds 21 whole rows, and a list shorter than one row still moves
  // by 1. The row height was kept at 1 or more above, so the division cannot be by zero.
  const auto page_rows = static_cast<std::size_t>(std::max(1.0F, std::floor(window_focused_list_height(w) / row)));
  const Pane* pane = find_pane_cached(w.ui, w.ui.focused_pane_id);
  std::optional<PaneViewGeometry> view;
  if (pane != nullptr) view = pane_view_geometry(*pane, window_pane_layout(w));
  return CursorMoveGeometry{.page_rows = page_rows, .view = view};
}

}  // namespace quorin::ui
