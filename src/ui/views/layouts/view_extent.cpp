/*
 * Gives the scrollable height of a file tab and the range of icon cells in sight, both read from a
 * layout computed during the call, so the width passed in must be the one the view is drawn at.
 */
#include "fs/layouts/view_extent.h"

#include <algorithm>

#include "fs/layouts/grid_layout.h"

namespace quorin::fs {

ContentHeight content_height(const FileTab& tab, float width) {
  switch (tab.view_mode) {
    case ViewMode::Details: {
      const ListLayout list = list_layout(tab);
      return ContentHeight{.height = list.content_height(), .groups = list.groups.size()};
    }
    case ViewMode::Icons: return ContentHeight{.height = grid_layout(tab, width).shown_height(), .groups = 0};
    case ViewMode::Gallery:
    case ViewMode::Columns: break;
  }
  // Reached by the modes that break out of the switch, giving zero height and zero groups.
  return {};
}

RowRange icon_view_visible_range(const FileTab& tab, float height, float header, float width, float band) {
  // A pane lower than its header and band gives 0, so the range asked for is empty at the scroll
  // offset instead of reversed.
  const float shown = std::max(height - header - band, 0.0F);
  return grid_layout(tab, width).grid_visible_range(tab.list_scroll, tab.list_scroll + shown);
}

}  // namespace quorin::fs
