/*
 * Moves the focused tab's cursor by rows, by a page, to either end or by items, choosing the way
 * from the tab's view mode. Each move clears the range anchor and then hands over to the details
 * list helpers, the icons grid, the gallery step or the active column. Icons moves need the
 * laid-out view for the grid's width and end by scrolling the cursor item into view; without a
 * view they leave the cursor where it is. Column moves select a row and pass the load that comes
 * back to the child starter.
 */
#include "ui/window/actions/cursor_moves.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ui/views/item_arrangement/grid_layout.h"
#include "ui/views/item_arrangement/view_extent.h"
#include "ui/views/file_view/view_metrics.h"
#include "fs/tabs/column_view.h"
#include "ui/views/file_view/gallery_position.h"
#include "fs/tabs/selection.h"
#include "ui/window/actions/cursor_actions.h"
#include "ui/views/columns/column_loads.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/columns/column_stack_steps.h"
#include "ui/views/file_view/column_layout.h"

namespace quorin::ui {

namespace {

// The icons view's list part: its width and the height its grid shows.
struct IconsArea {
  float width = 0.0F;
  float visible_height = 0.0F;
};

// None while the geometry has no view. The height leaves out the top and bottom insets: a list 600
// high with 40 above and 20 below shows 540, and the result never drops below 0.
std::optional<IconsArea> icons_area(const CursorMoveGeometry& geometry) {
  if (!geometry.view) return std::nullopt;
  const ListArea& list = geometry.view->split.list;
  return IconsArea{.width = list.width, .visible_height = std::max(list.height - list.bottom - list.top, 0.0F)};
}

void set_cursor_to_item(Tab& tab, std::size_t item) { fs::set_cursor_row(tab, item); }

// Capped at the largest 32-bit value, so the count can also be negated without overflow.
std::int32_t rows_as_int(const Tab& tab) {
  return static_cast<std::int32_t>(std::min<std::size_t>(tab.rows.size(), std::numeric_limits<std::int32_t>::max()));
}

// The columns view moves inside its active column. `target` gives the row
// to go to from the highlighted one; without a highlighted row the move
// goes to the last row when `to_last` (moves up, and to the end) and to the
// first otherwise. Selecting a folder opens it as the next column, whose
// listing starts when it needs one.
template <typename Target>
void move_in_active_column(Tab& tab, bool to_last, const LoadStarters& start, Target target) {
  const auto cursor = fs::active_column_cursor(tab);
  if (!cursor) return;
  const std::size_t last = cursor->row_count - 1;
  // `target` is asked only when a row is highlighted, and a row past the end becomes the last one.
  const std::size_t row = cursor->found ? std::min(target(*cursor), last) : (to_last ? last : 0);
  start_column_load(tab, ui::select_column_row(tab, cursor->column, row), start.child);
}

// Signed 64-bit arithmetic lets a move above the top go negative instead of wrapping: row 2 moved
// by -5 gives -3 and ends at 0, row 8 moved by 5 among 10 rows gives 13 and ends at 9. `count`
// must be at least 1, or the upper bound falls below the lower.
std::size_t offset_row(std::size_t row, std::int64_t n, std::size_t count) {
  const std::int64_t moved = static_cast<std::int64_t>(row) + n;
  return static_cast<std::size_t>(std::clamp<std::int64_t>(moved, 0, static_cast<std::int64_t>(count) - 1));
}

}  // namespace

void scroll_icons_to_cursor(Tab& tab, float width, float visible_height) {
  const auto item = fs::cursor_row(tab);
  if (!item) return;
  const ui::GridLayout grid = ui::grid_layout(tab, width);
  float top = grid.item_origin(*item).y;
  // For the first item of a group the top is that of the group's header, so scrolling up to the
  // item brings the header into view with it.
  if (!grid.groups.empty()) {
    if (const auto group = grid.group_of_item(*item); group && grid.groups[*group].first_row == *item) {
      top = grid.to_display_y(grid.group_header_y(*group));
    }
  }
  const float bottom = grid.item_origin(*item).y + grid.item_extent(*item).y;
  float scroll = tab.list_scroll;
  // Scrolls no further than needed. With 400 visible, an item from 500 to 600 moves a scroll of 0
  // to 200 and a scroll of 550 back to 500; a scroll of 150 becomes 200, and one of 300 stays.
  if (top < scroll) {
    scroll = top;
  } else if (bottom > scroll + visible_height) {
    scroll = bottom - visible_height;
  }
  // The inner maximum keeps the upper bound at 0 when the whole grid is shorter than the view.
  tab.list_scroll = std::clamp(scroll, 0.0F, std::max(grid.shown_height() - visible_height, 0.0F));
}

void move_cursor_by_rows(UiState& ui, std::int32_t n, const CursorMoveGeometry& geometry, const LoadStarters& start) {
  Tab& tab = focused_active_tab(ui);
  fs::clear_range_anchor(tab);
  switch (tab.view_mode) {
    case fs::ViewMode::Details: move_cursor_by(tab, n); return;
    case fs::ViewMode::Icons: {
      const auto area = icons_area(geometry);
      if (!area) return;
      if (const auto item = fs::cursor_row(tab)) {
        set_cursor_to_item(tab, ui::grid_layout(tab, area->width).move_in_grid(*item, n));
      } else {
        // Without a cursor item there is no grid position to step from, so rows are turned into
        // items: 2 rows of 5 columns move by 10.
        const auto columns = static_cast<std::int32_t>(ui::grid_columns(area->width, tab.shown_icon_level).columns);
        fs::move_cursor(tab, n * columns);
      }
      scroll_icons_to_cursor(tab, area->width, area->visible_height);
      return;
    }
    case fs::ViewMode::Gallery: ui::gallery_step(tab, n); return;
    case fs::ViewMode::Columns:
      move_in_active_column(tab, n < 0, start,
                            [&](const fs::ColumnCursor& c) { return offset_row(c.row, n, c.row_count); });
      return;
  }
}

bool move_cursor_by_page(UiState& ui, std::int32_t n, const CursorMoveGeometry& geometry, const LoadStarters& start) {
  Tab& tab = focused_active_tab(ui);
  fs::clear_range_anchor(tab);
  if (tab.view_mode == fs::ViewMode::Gallery) {
    // A gallery page is ten items.
    ui::gallery_step(tab, 10 * n);
    return true;
  }
  switch (tab.view_mode) {
    case fs::ViewMode::Icons: {
      const auto area = icons_area(geometry);
      if (!area || area->visible_height <= 0.0F) return false;
      const float cell = ui::icon_cell_metrics(tab.shown_icon_level).cell_height;
      // Counts the whole cells that fit: 500 visible with cells 120 high gives 4 rows. A view
      // lower than one cell still moves one row, and the cell height is kept at 1 or more to avoid
      // dividing by zero.
      const auto rows = std::max<std::size_t>(
          static_cast<std::size_t>(std::floor(area->visible_height / std::max(cell, 1.0F))), 1);
      if (auto item = fs::cursor_row(tab)) {
        const ui::GridLayout grid = ui::grid_layout(tab, area->width);
        // Goes one grid step at a time and stops early once a step returns the same item, which
        // means the grid has no further place to go.
        for (std::size_t i = 0; i < rows; ++i) {
          const std::size_t next = grid.move_in_grid(*item, n);
          if (next == *item) break;
          item = next;
        }
        set_cursor_to_item(tab, *item);
      } else {
        fs::move_cursor(tab, n);
      }
      scroll_icons_to_cursor(tab, area->width, area->visible_height);
      return true;
    }
    case fs::ViewMode::Columns: {
      const auto area = icons_area(geometry);
      if (!area || area->visible_height <= 0.0F || !fs::active_column(tab)) return false;
      const float dy = area->visible_height * static_cast<float>(n);
      // The page is a distance here, not a row count: `dy` is the visible height times n, negative
      // for a move up, and the column's layout finds the row that far from the highlighted one.
      move_in_active_column(tab, n < 0, start, [&](const fs::ColumnCursor& c) {
        return ui::column_list_layout(tab, c.column).row_after_offset(c.row, dy);
      });
      return true;
    }
    default: {
      // Made signed before the multiplication because n is negative for a page up. A geometry of 0
      // page rows counts as one row.
      const auto page = static_cast<std::ptrdiff_t>(std::max<std::size_t>(geometry.page_rows, 1));
      // A page that moves nothing asks for no repaint.
      return move_cursor_by(tab, n * page);
    }
  }
}

bool move_cursor_to_end(UiState& ui, bool last, const CursorMoveGeometry& geometry, const LoadStarters& start) {
  Tab& tab = focused_active_tab(ui);
  fs::clear_range_anchor(tab);
  switch (tab.view_mode) {
    case fs::ViewMode::Details:
      if (tab.rows.empty()) return false;
      move_cursor_to_end(tab, last);
      return true;
    case fs::ViewMode::Icons: {
      const auto area = icons_area(geometry);
      // Reports true although nothing moved, unlike the page move, which reports false without a
      // view.
      if (!area) return true;
      if (!tab.rows.empty()) set_cursor_to_item(tab, last ? tab.rows.size() - 1 : 0);
      scroll_icons_to_cursor(tab, area->width, area->visible_height);
      return true;
    }
    case fs::ViewMode::Gallery:
      if (tab.rows.empty()) return false;
      // The step is the full row count, at least as long as the way to either end from any row.
      ui::gallery_step(tab, last ? rows_as_int(tab) : -rows_as_int(tab));
      return true;
    case fs::ViewMode::Columns:
      if (!fs::active_column(tab)) return false;
      move_in_active_column(tab, last, start, [&](const fs::ColumnCursor& c) { return last ? c.row_count - 1 : 0; });
      return true;
  }
  return true;
}

void move_cursor_by_items(UiState& ui, std::int32_t n, const CursorMoveGeometry& geometry) {
  Tab& tab = focused_active_tab(ui);
  fs::clear_range_anchor(tab);
  const auto area = icons_area(geometry);
  // Checked before the move, so the cursor does not change when the grid cannot be scrolled to
  // follow it.
  if (!area) return;
  fs::move_cursor(tab, n);
  scroll_icons_to_cursor(tab, area->width, area->visible_height);
}

}  // namespace quorin::ui
