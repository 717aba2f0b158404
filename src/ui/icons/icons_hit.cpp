/*
 * Finds what lies under a point of an icon grid: a group header, an item or nothing. The point is
 * turned into scrolled grid coordinates and tested against the pinned header, then the other
 * headers, then the visible items.
 */
#include "ui/icons/icons_hit.h"

#include <algorithm>

#include "fs/layouts/grid_layout.h"
#include "store/settings/look_settings.h"
#include "ui/icons/icons_view.h"
#include "ui/nav/pane_header_metrics.h"

namespace quorin::ui {

RowHit icons_item_at(const Pane& pane, float width, float height, float x, float y) {
  if (pane.tabs.empty()) return {};
  const fs::FileTab& tab = active_tab(pane);
  const float spacing = store::spacing();
  const float band = pane_toolbar_height(pane.toolbar_reveal, pane.rename_bar_height).band;
  const float top = pane_header_height(pane_header_metrics(pane.tab_strip_height), false) + 4.0F * spacing;
  // Clamped at 0 so that a pane shorter than its header and bottom band has no area to hit.
  const float area_height = std::max(0.0F, height - band - top);
  if (x < 0.0F || x > width || y < top || y >= top + area_height) return {};

  const fs::GridLayout layout = fs::grid_layout(tab, width);
  const float scroll = tab.list_scroll;
  // With the grid's top at 60 and a scroll of 200, a press at y 100 is at 240 in the grid.
  const float at = y - top + scroll;  // display y
  const auto on_header = [&](float header_y) { return at >= header_y && at < header_y + layout.header_height; };
  // Comes first because the pinned header covers whatever has scrolled beneath it.
  if (const std::optional<fs::StickyHeader> sticky = grid_sticky_header(layout, scroll); sticky && on_header(sticky->y)) {
    return RowHit{RowHitKind::GroupHeader, sticky->group};
  }
  for (std::size_t g = 0; g < layout.groups.size(); ++g) {
    if (on_header(layout.group_header_y(g))) return RowHit{RowHitKind::GroupHeader, g};
  }
  const fs::RowRange range = layout.grid_visible_range(scroll, scroll + area_height);
  // Item origins are measured from the grid's left margin, not from the pane's edge.
  const float left = x - 12.0F * spacing;
  for (std::size_t i = range.start; i < std::min(range.end, tab.rows.size()); ++i) {
    const fs::GridPoint o = layout.item_origin(i);
    const fs::GridPoint e = layout.item_extent(i);
    // The gaps between items match none of them, so a point there ends in the empty result.
    if (left >= o.x && left < o.x + e.x && at >= o.y && at < o.y + e.y) return RowHit{RowHitKind::Item, i};
  }
  return {};
}

}  // namespace quorin::ui
