/*
 * Works out what a file menu acts on, either from a window point or from the focused pane's
 * cursor. Both routes ask window_pane_layout for the pane rectangles, choose one, and look for an
 * entry in that pane's active tab. A point in a details view goes through the list's own hit test,
 * while a point in another view goes through the same lookup as the hover. Window coordinates
 * become pane-local by subtracting the rectangle's origin. A pane without a matching entry still
 * gives a target, with no clicked path.
 */
#include "ui/window/context_menu/context_menu_target.h"

#include <algorithm>

#include "store/settings/settings_table.h"
#include "ui/views/details/details_list_geometry.h"
#include "ui/views/details/details_view.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/file_view/pane_header_metrics.h"
#include "ui/window/hover/pane_hover.h"
#include "ui/window/geometry/pane_geometry.h"

namespace quorin::ui {
namespace {

// Whether a right-click on a details row acts on its entry: always when
// the setting lets blank row space open the folder menu is off, else when
// the entry is selected or the pointer is on a cell's text (within 8 px of
// its ends). `x` is pane-local.
bool context_click_on_cursor_item(const Pane& pane, const Tab& tab, std::size_t row,
                                  const Rect& bounds, float x) {
  if (!store::row_blank_bg_menu()) return true;
  // A selected entry owns its whole row, blank part included. A row that yields no path falls
  // through to the text test.
  const std::optional<std::string> path = fs::entry_path_at_row(tab, row);
  if (path && tab.selection.contains(*path)) return true;
  const DetailsListGeometry g = details_list_geometry(pane, bounds.width, bounds.height);
  return !row_blank_part(tab, row, g.columns, x);
}

// The item of an icons, columns or gallery view under a window point, as
// the hover finds it: an icon, a column's entry, a strip thumbnail or the
// stage's current item.
std::optional<std::string> view_item_at(const WindowContext& w, const Pane& pane, const PaneLayout& layout,
                                        const PaneRect& r, float x, float y) {
  const Tab& tab = active_tab(pane);
  // A negative width is raised to 0 first, because casting it to unsigned would wrap it to a huge
  // number.
  const auto width = static_cast<std::uint32_t>(std::max(logical_window_size(w).first, 0));
  const ListHover hit = list_hover(pane, PanePoint{layout, r, width, x - r.rect.x, y - r.rect.y});
  if (tab.view_mode == fs::ViewMode::Columns) {
    const auto& cell = hit.columns_entry;
    // column_rows holds indexes into entries, so the column, the row within it and finally the
    // entry are each checked before use. A stale or outlying hit then gives no item.
    if (!cell || cell->column >= tab.column_rows.size() || cell->row >= tab.column_rows[cell->column].size()) {
      return std::nullopt;
    }
    const std::uint32_t entry = tab.column_rows[cell->column][cell->row];
    if (entry >= tab.entries.size()) return std::nullopt;
    return tab.entries[entry].path;
  }
  if (!hit.row) return std::nullopt;
  return fs::entry_path_at_row(tab, *hit.row);
}

}  // namespace

std::optional<FileMenuTarget> file_menu_target_at(const WindowContext& w, float x, float y) {
  const PaneLayout layout = window_pane_layout(w);
  for (const PaneRect& r : layout.rects) {
    const Rect& b = r.rect;
    // The far edges are exclusive, so a point on the border of two touching panes belongs to the
    // right or lower one.
    if (x < b.x || y < b.y || x >= b.x + b.width || y >= b.y + b.height) continue;
    FileMenuTarget target{.pane_id = r.pane_id, .clicked = std::nullopt};
    const Pane* pane = find_pane_cached(w.ui, r.pane_id);
    // From here on the pane is settled, and each early return keeps its id and leaves clicked
    // empty.
    if (pane == nullptr || pane->tabs.empty()) return target;
    const Tab& tab = active_tab(*pane);
    if (tab.preview || tab.terminal) return target;
    if (tab.view_mode != fs::ViewMode::Details) {
      target.clicked = view_item_at(w, *pane, layout, r, x, y);
      return target;
    }
    const DetailsListArea area = details_list_area(*pane, b);
    if (y < area.rows_top || y >= area.bottom) return target;
    // The hit test takes content coordinates: with rows_top 60 and list_scroll 100, a pointer at y
    // 75 is tested at 115.
    const ListHit hit = details_list_layout(tab).hit_test(y - area.rows_top + tab.list_scroll);
    if (hit.kind == ListHit::Kind::Row && context_click_on_cursor_item(*pane, tab, hit.index, b, x - b.x)) {
      target.clicked = fs::entry_path_at_row(tab, hit.index);
    }
    return target;
  }
  return std::nullopt;
}

std::optional<CursorMenuTarget> cursor_menu_target(const WindowContext& w) {
  const PaneLayout layout = window_pane_layout(w);
  const auto rect = std::find_if(layout.rects.begin(), layout.rects.end(),
                                 [&](const PaneRect& r) { return r.pane_id == w.ui.focused_pane_id; });
  // A focused pane without a rectangle gives no menu at all, whereas a pane without tabs or cursor
  // still gets one at the 24 px default.
  if (rect == layout.rects.end()) return std::nullopt;
  const Pane& pane = focused_pane_ro(w.ui);
  CursorMenuTarget out{.target = {.pane_id = pane.id, .clicked = std::nullopt},
                       .x = rect->rect.x + 24.0F,
                       .y = rect->rect.y + 24.0F};
  if (pane.tabs.empty()) return out;
  const Tab& tab = active_tab(pane);
  if (!tab.cursor) return out;
  const DetailsListArea area = details_list_area(pane, rect->rect);
  // The default height can fall inside the header, so it is lowered to the first row's top. This
  // also holds when the cursor's path matches no row.
  out.y = std::max(area.rows_top, out.y);
  for (std::size_t row = 0; row < tab.rows.size(); ++row) {
    if (fs::entry_path_at_row(tab, row) != tab.cursor) continue;
    out.target.clicked = tab.cursor;
    const float h = details_row_height(tab);
    const float top = area.rows_top + details_list_layout(tab).row_y(row) - tab.list_scroll;
    // The menu opens at the row's bottom edge, kept inside the list even when the row is scrolled
    // away. With rows_top 60, bottom 300 and rows 20 high, a row top of 100 gives 120, and one of
    // 290 gives 280 instead of 310. The inner max keeps the upper bound from falling below the
    // lower one in a very short pane, which std::clamp does not allow.
    out.y = std::clamp(top + h, area.rows_top, std::max(area.rows_top, area.bottom - h));
    out.x = rect->rect.x + 48.0F;
    break;
  }
  return out;
}

}  // namespace quorin::ui
