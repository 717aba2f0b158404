/*
 * Works out which items of a tab the window should get ready for drawing, with one branch per view
 * mode. Details and icons take the rows their layout reports as visible, widen them by a margin
 * and pass them to the layout's split_range, which leaves out a hidden stretch in the middle. The
 * gallery strip has no such stretch, and the columns view walks its columns from left to right and
 * collects entry indices instead of row positions. Nothing is stored between calls: scroll offsets
 * and sizes are read from the tab and the arguments each time.
 */
#include "ui/views/pane_view/visible_item_ranges.h"

#include <algorithm>
#include <cstdint>

#include "ui/views/item_arrangement/grid_layout.h"
#include "ui/views/item_arrangement/view_extent.h"
#include "fs/tabs/column_view.h"
#include "ui/views/file_view/gallery_position.h"
#include "store/settings/look_settings.h"
#include "ui/views/columns/columns_view_geometry.h"
#include "ui/views/gallery/gallery_split.h"

namespace quorin::ui {

namespace {

constexpr std::size_t kAhead = 8;

// Both ends are clamped to the list: rows 5 to 20 of 25 become 0 to 25. The start is compared
// before subtracting because it is unsigned and would wrap below zero.
ui::RowRange widened(ui::RowRange range, std::size_t rows) {
  return ui::RowRange{range.start > kAhead ? range.start - kAhead : 0, std::min(rows, range.end + kAhead)};
}

ui::SplitRange gallery_range(const Tab& tab, float width, float height) {
  const bool vertical = strip_is_vertical(tab.gallery_strip_side);
  const float extent = vertical ? height : width;
  // A vertical strip needs room for text with each thumbnail: at font size 14 this adds 2 + 28 =
  // 30 px to the item pitch, besides the fixed 10 px.
  const float labels = vertical ? 2.0F + 2.0F * store::font_size() : 0.0F;
  const ui::GalleryRange range = ui::gallery_visible_range(tab, extent, gallery_thumbnail_size(tab) + labels + 10.0F);
  // The hidden part begins and ends at the range's end, so it is empty and the whole range counts
  // as shown.
  return ui::SplitRange{range.start, range.end, range.end, range.end};
}

std::vector<std::size_t> columns_entries(const Tab& tab, float width, float height, float top_offset,
                                         const PaneHeaderMetrics& header, ColumnLists lists) {
  const float usable = std::max(0.0F, height - top_offset - pane_header_height(header, false));
  const float area = columns_view_area_width(tab, width);
  std::vector<std::size_t> shown;
  float x = -columns_view_hscroll(tab, width);
  for (std::size_t i = 0; i < tab.column_paths.size(); ++i) {
    const float column_width = columns_view_column_width(tab, i);
    const float left = x;
    // The position moves on before the skip tests, so a skipped column still takes up its width.
    // With columns of 200 px, a scroll of 250 and an area of 500, column 0 spans -250 to -50 and
    // is skipped, while column 1 spans -50 to 150 and is kept.
    x += column_width;
    if (left >= area || left + column_width <= 0.0F) continue;
    const std::vector<std::uint32_t> entries = fs::column_entries(tab, i);
    if (entries.empty()) continue;
    const ui::ListLayout list = lists(tab, i);
    // Rows are used below as indices into the entries, so the count may exceed neither the entries
    // nor the rows of the layout.
    const std::size_t count = std::min<std::size_t>(entries.size(), list.row_count);
    const ui::RowRange rows = list.visible_rows(columns_view_column_scroll(tab, i, usable, lists), usable);
    const ui::SplitRange split = list.split_range(std::min(rows.start, count), std::min(rows.end, count));
    // The rows of a column are positions in its own list: what is shown is
    // the entry each position holds.
    for (std::size_t r = split.start; r < split.hidden_start; ++r) shown.push_back(entries[r]);
    for (std::size_t r = split.hidden_end; r < split.end; ++r) shown.push_back(entries[r]);
  }
  // The preview column's entry goes last, whether or not a column above has already listed it.
  if (const auto entry = preview_column_entry(tab)) shown.push_back(*entry);
  return shown;
}

}  // namespace

VisibleItems visible_item_ranges(const Tab& tab, float width, float height, float top_offset,
                                 const PaneHeaderMetrics& header, ColumnLists lists) {
  switch (tab.view_mode) {
    case fs::ViewMode::Details: {
      const ui::ListLayout list = ui::list_layout(tab);
      const float shown = height - top_offset - pane_header_height_full(header);
      const ui::RowRange range = widened(list.visible_rows(tab.list_scroll, shown), tab.rows.size());
      return list.split_range(range.start, range.end);
    }
    case fs::ViewMode::Icons: {
      const ui::RowRange visible =
          ui::icon_view_visible_range(tab, height, top_offset, width, pane_header_height(header, false));
      const ui::RowRange range = widened(visible, tab.rows.size());
      return ui::grid_layout(tab, width).split_range(range.start, range.end);
    }
    case fs::ViewMode::Gallery: return gallery_range(tab, width, height);
    case fs::ViewMode::Columns: return columns_entries(tab, width, height, top_offset, header, lists);
  }
  // Reached only when the mode holds none of the listed values; the result is then an empty range.
  return ui::SplitRange{};
}

}  // namespace quorin::ui
