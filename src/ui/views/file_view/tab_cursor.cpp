/*
 * Moves a tab's cursor, finds its focused item and turns clicks into selections. The selection
 * itself belongs to the folder model; this code adds what depends on the view, such as the list's
 * scroll and the gallery's target.
 */
#include "ui/views/file_view/tab_cursor.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "fs/tabs/column_view.h"
#include "fs/tabs/cursor_reveal.h"
#include "fs/tabs/selection.h"
#include "fs/tabs/tab_status.h"
#include "ui/views/file_view/view_metrics.h"
#include "ui/views/file_view/follow_model_changes.h"

namespace quorin::ui {

void set_cursor_to_path(Tab& tab, std::string_view path) {
  with_view_following(tab, [&] { fs::set_cursor_to_path(tab, path); });
}

void reveal_after_listing(Tab& tab, std::string_view path) {
  with_view_following(tab, [&] { fs::reveal_after_listing(tab, path); });
}

void keep_cursor_visible(Tab& tab, float height) {
  const auto row = fs::cursor_row(tab);
  if (!row) return;
  const float h = item_size(tab);
  // With rows 20 high and a height of 100, row 7 spans 140 to 160, so a scroll of 0 becomes 60,
  // the least move that shows the whole row. A row above the top edge is aligned to it instead.
  const float top = static_cast<float>(*row) * h;
  if (tab.list_scroll > top) {
    tab.list_scroll = top;
  } else if (tab.list_scroll + height < top + h) {
    tab.list_scroll = std::max(top + h - height, 0.0F);
  }
}

std::optional<std::size_t> focused_item_index(const Tab& tab) {
  switch (tab.view_mode) {
    case fs::ViewMode::Gallery: {
      if (tab.rows.empty()) return std::nullopt;
      // A target of 2.6 focuses item 3. Negative values are raised to 0 before the cast, because
      // converting them to an unsigned type is undefined; the next line caps the result at the
      // last row.
      const float rounded = std::max(std::round(tab.gallery_target), 0.0F);
      return std::min(static_cast<std::size_t>(rounded), tab.rows.size() - 1);
    }
    case fs::ViewMode::Columns: return fs::active_column_current_index(tab);
    default: return fs::cursor_row(tab);
  }
}

std::optional<std::string> anchor_or_focus(const Tab& tab) {
  if (tab.range_anchor) return tab.range_anchor;
  const auto index = focused_item_index(tab);
  if (!index) return std::nullopt;
  std::vector<std::string> items = fs::items_in_view_order(tab);
  if (*index >= items.size()) return std::nullopt;
  return std::move(items[*index]);
}

void click_select(Tab& tab, const TabContext& ctx, std::string_view path, bool extend, bool toggle_range) {
  if (!extend) {
    fs::toggle_item(tab, ctx, path);
    return;
  }
  // The anchor is settled before the cursor or gallery target moves below; afterwards the fallback
  // would find the clicked item instead of the one focused before the click.
  if (!tab.range_anchor) tab.range_anchor = anchor_or_focus(tab);
  // Read before the selection changes, so the clicked item's old state decides for the whole
  // range.
  const bool on = !tab.selection.contains(path);
  if (toggle_range) {
    fs::select_range_in_rows(tab, ctx, path, on);
    // The next range starts at the clicked item, and the old end goes because it belonged to the
    // previous anchor.
    tab.range_anchor = std::string(path);
    tab.range_end.reset();
    fs::update_status_text(tab, ctx);
    return;
  }
  const std::vector<std::string> items = fs::items_in_view_order(tab);
  const auto at = fs::position_in(items, path);
  // A path outside the view order has no position to move the cursor to, so only the rows are
  // selected.
  if (!at) {
    fs::select_range_in_rows(tab, ctx, path, on);
    return;
  }
  if (tab.view_mode == fs::ViewMode::Gallery) {
    if (!tab.rows.empty()) tab.gallery_target = static_cast<float>(std::min(*at, tab.rows.size() - 1));
  } else if (tab.view_mode == fs::ViewMode::Details || tab.view_mode == fs::ViewMode::Icons) {
    fs::set_cursor_row(tab, *at);
  }
  fs::extend_range_to(tab, ctx, *at);
}

}  // namespace quorin::ui
