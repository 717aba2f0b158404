/*
 * Answers layout questions about a pane from its active tab and its place in the window's layout.
 */
#include "ui/views/panes/pane_view_geometry.h"

#include "fs/locations/location.h"

namespace quorin::ui {

bool is_special_view_pane(const Pane& pane) {
  // A pane without tabs has no active tab to ask, so this test comes first.
  if (pane.tabs.empty()) return false;
  const fs::Location& location = active_tab(pane).location;
  return fs::is_preview_location(location) || fs::is_sidebar_section_location(location);
}

std::optional<PaneViewGeometry> pane_view_geometry(const Pane& pane, const PaneLayout& layout) {
  if (pane.tabs.empty()) return std::nullopt;
  const auto rect = pane_rect_of(layout, pane.id);
  if (!rect) return std::nullopt;
  // The split is filled in afterwards because it is computed from the header and bottom band set
  // here.
  PaneViewGeometry g{.pane = *rect,
                     .header = pane_header_metrics(pane.tab_strip_height),
                     .bottom_band = pane_toolbar_height(pane.toolbar_reveal, pane.rename_bar_height).band,
                     .split = {}};
  g.split = split_preview_panel(active_tab(pane), g.header, rect->width, rect->height, g.bottom_band);
  return g;
}

}  // namespace quorin::ui
