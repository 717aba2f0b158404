/*
 * Computes where a column, or one row in it, is visible in a columns view. column_view_rect does
 * the work in pane-local coordinates from a list area and a band, and column_view_rect_in_pane
 * derives those two from the pane and shifts the result to the pane's place in the window.
 */
#include "ui/window/drag/column_view_rect.h"

#include <algorithm>

#include "fs/tabs/column_view.h"
#include "ui/views/columns/columns_view_press.h"
#include "ui/views/file_view/pane_header_metrics.h"
#include "ui/views/file_view/column_layout.h"

namespace quorin::ui {

std::optional<Rect> column_view_rect(const Tab& tab, std::size_t column, std::optional<std::size_t> row,
                                     const ListArea& list, const ColumnsBand& band) {
  // The preview's width is taken off first, so a view whose preview leaves nothing for the columns
  // gives none.
  if (column >= tab.column_rows.size() || list.width - columns_view_preview_width(tab, list.width) <= 0.0F) {
    return std::nullopt;
  }
  const float x = list.left + columns_view_column_left(tab, column) - columns_view_hscroll(tab, band.width);
  const float width = columns_view_column_width(tab, column);
  if (x + width < list.left || x > list.left + list.width) return std::nullopt;
  // band.bottom is a height reserved at the lower end, not a coordinate: a band height of 500 with
  // 20 reserved ends the lists at 480.
  const float lists_bottom = band.height - band.bottom;
  if (!row) return Rect{x + 2, band.top, std::max(width - 5, 0.0F), std::max(lists_bottom - band.top, 0.0F)};
  const ui::ListLayout layout = ui::column_list_layout(tab, column);
  const float top = band.top + layout.row_y(*row) - columns_view_column_scroll(tab, column, band.visible_height());
  const float clipped = std::max(top, band.top);
  const float bottom = std::min(top + layout.row_height, lists_bottom);
  // A row fully above or below the lists ends up without positive height. With the lists starting
  // at 60, a 24 px row at 50 is cut to 60..74.
  if (!(bottom > clipped)) return std::nullopt;
  return Rect{x, clipped, width, bottom - clipped};
}

std::optional<Rect> column_view_rect_in_pane(const Pane& pane, const Rect& pane_rect, std::size_t column,
                                             std::optional<std::size_t> row) {
  if (pane.tabs.empty()) return std::nullopt;
  const Tab& tab = active_tab(pane);
  const ToolbarHeight footer = pane_toolbar_height(pane.toolbar_reveal, pane.rename_bar_height);
  const ListArea list = split_preview_panel(tab, pane_header_metrics(pane.tab_strip_height), pane_rect.width,
                                            pane_rect.height, footer.band)
                            .list;
  const std::optional<Rect> at = column_view_rect(tab, column, row, list, columns_band(pane, list));
  if (!at) return std::nullopt;
  return Rect{pane_rect.x + at->x, pane_rect.y + at->y, at->width, at->height};
}

}  // namespace quorin::ui
