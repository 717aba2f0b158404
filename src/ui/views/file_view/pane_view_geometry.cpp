/*
 * Places a pane's file view by combining its rectangle with its header heights and bottom band.
 * Panes without tabs are turned away before active_tab, which needs a valid index.
 */
#include "ui/views/file_view/pane_view_geometry.h"

#include <algorithm>

#include "store/settings/look_settings.h"

namespace quorin::ui {

std::optional<PaneViewGeometry> pane_view_geometry(const Pane& pane, const PaneLayout& layout) {
  const auto rect = pane_rect_of(layout, pane.id);
  if (!rect) return std::nullopt;
  return pane_view_geometry_at(pane, *rect);
}

std::optional<PaneViewGeometry> pane_view_geometry_at(const Pane& pane, const Rect& rect) {
  if (pane.tabs.empty()) return std::nullopt;
  PaneViewGeometry g{.pane = rect,
                     .header = pane_header_metrics(pane.tab_strip_height),
                     .bottom_band = pane_toolbar_height(pane.toolbar_reveal, pane.rename_bar_height).band,
                     .split = {}};
  // Comes last because it works from the header and band already stored in g.
  g.split = split_preview_panel(active_tab(pane), g.header, rect.width, rect.height, g.bottom_band);
  return g;
}

std::optional<Rect> tab_content_area(const Pane& pane, const Rect& pane_rect) {
  if (pane.tabs.empty()) return std::nullopt;
  const PaneHeaderMetrics header = pane_header_metrics(pane.tab_strip_height);
  const float band = pane_toolbar_height(pane.toolbar_reveal, pane.rename_bar_height).band;
  // Only the details view adds a text line, for its column headers.
  const float top =
      pane_header_height(header, active_tab(pane).view_mode == fs::ViewMode::Details) + 4.0F * store::spacing();
  // In a pane 100 high, a top of 90 and a band of 30 give height 0, not -20.
  return Rect{pane_rect.x, pane_rect.y + top, pane_rect.width, std::max(pane_rect.height - top - band, 0.0F)};
}

}  // namespace quorin::ui
