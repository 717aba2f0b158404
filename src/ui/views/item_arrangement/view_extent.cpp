/*
 * Works out how far a tab's view scrolls and which icon cells are on screen. Both functions build
 * the list or grid layout afresh from the tab on each call and read the answer from it, so nothing
 * here can go stale.
 */
#include "ui/views/item_arrangement/view_extent.h"

#include <algorithm>

#include "ui/views/item_arrangement/grid_layout.h"

namespace quorin::ui {

ContentHeight content_height(const Tab& tab, float width) {
  switch (tab.view_mode) {
    case fs::ViewMode::Details: {
      const ListLayout list = list_layout(tab);
      return ContentHeight{.height = list.content_height(), .groups = list.groups.size()};
    }
    case fs::ViewMode::Icons: return ContentHeight{.height = grid_layout(tab, width).shown_height(), .groups = 0};
    case fs::ViewMode::Gallery:
    case fs::ViewMode::Columns: break;
  }
  return {};
}

RowRange icon_view_visible_range(const Tab& tab, float height, float header, float width, float band) {
  // Header and band take their share of the height first: 600 with a header of 40 and a band of 60
  // leaves 500. The clamp keeps the range from ending before it starts in a very low pane.
  const float shown = std::max(height - header - band, 0.0F);
  return grid_layout(tab, width).grid_visible_range(tab.list_scroll, tab.list_scroll + shown);
}

}  // namespace quorin::ui
