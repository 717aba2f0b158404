/*
 * Turns a rubber band drag into a selection. Each pointer move builds a rectangle from the press
 * point and the pointer, asks the active tab's view which rows or paths that rectangle covers, and
 * rewrites the tab's selection to match. Each view has its own hit test because each scrolls and
 * lays out differently, but all of them take pane-local coordinates. The covered set is worked out
 * afresh on each move, so items the band has left drop out again. An additive band also merges in
 * the selection kept in the pointer's companions.
 */
#include "ui/window/drag/rubber_band.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "ui/views/file_view/tab.h"
#include "ui/views/details/details_list_geometry.h"
#include "ui/views/details/details_view.h"
#include "fs/tabs/column_view.h"
#include "ui/views/columns/columns_view_geometry.h"
#include "ui/views/columns/columns_view_press.h"
#include "ui/views/gallery/gallery_pane_area.h"
#include "ui/views/gallery/gallery_split.h"
#include "ui/views/gallery/gallery_strip.h"
#include "ui/views/icons/icons_hit.h"
#include "ui/views/file_view/pane_header_metrics.h"
#include "ui/views/file_view/preview_panel_split.h"
#include "ui/window/state/ui_state.h"
#include "ui/views/file_view/column_layout.h"

namespace quorin::ui {

namespace {

float or_other(float v, float other) { return std::isnan(v) ? other : v; }

// Cuts the band to the rows area, moves it into list content coordinates and asks the list layout
// for the row range. The result is in ascending order.
std::vector<std::size_t> details_band_rows(const Pane& pane, float pane_width, float pane_height, const Rect& band) {
  const Tab& tab = active_tab(pane);
  const DetailsListGeometry g = details_list_geometry(pane, pane_width, pane_height);
  // Only the rows area counts: below the column header, above the bottom band.
  const float top = std::max(band.y, g.list_top);
  const float bottom = std::min(band.y + band.height, g.area_height - g.bottom_reserve);
  // Written as a negation so that a NaN edge, like an empty span, ends here with no rows.
  if (!(bottom > top)) return {};
  const ui::ListLayout layout = details_list_layout(tab);
  // Pane y plus `shift` is content y: with the list starting at 60 and scrolled by 100, a band top
  // at 80 becomes 80 + 40 = 120.
  const float shift = tab.list_scroll - g.list_top;
  const ui::RowRange range = layout.rows_between(top + shift, bottom + shift);
  std::vector<std::size_t> rows;
  // The layout's range is cut to the rows the tab holds, so each returned index is valid in
  // `tab.rows`.
  const std::size_t end = std::min(range.end, tab.rows.size());
  for (std::size_t row = range.start; row < end; ++row) rows.push_back(row);
  return rows;
}

// Edges count as meeting, so a band of zero width or height still hits what it lies on.
bool meets(const Rect& a, const Rect& b) {
  return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

// The strip thumbnails the band meets; none while the strip floats half
// out, since the thumbnails are then moving under the pointer.
std::vector<std::size_t> gallery_band_rows(const Pane& pane, float pane_width, float pane_height, const Rect& band) {
  const Tab& tab = active_tab(pane);
  const std::size_t count = tab.rows.size();
  const GalleryPaneArea at = gallery_pane_area(pane, pane_width, pane_height);
  const StripFrame frame = strip_frame_of(tab, at.area, at.bottom);
  if (count == 0 || (frame.placement.floating && frame.placement.reveal < 0.95F)) return {};
  const Rect strip = gallery_split_with(frame.placement, frame.area, frame.bottom, frame.top_offset, frame.thumb,
                                        frame.font_size)
                         .strip;
  // A band that misses the whole strip is done before any thumbnail is measured.
  if (!meets(band, strip)) return {};
  const bool vertical = strip_is_vertical(frame.placement.side);
  // Half a thumbnail's side, kept at 1 or more so that the hit box never collapses to nothing
  // before scaling.
  const float half = std::max(strip_cell(strip, vertical, frame.font_size).thumb / 2.0F, 1.0F);
  const StripRange range = strip_visible_range(strip, vertical, count, tab.gallery_index, frame.font_size);
  std::vector<std::size_t> rows;
  for (std::size_t i = range.first; i < range.last && i < count; ++i) {
    const StripPoint c = strip_item_center(strip, vertical, i, tab.gallery_index, frame.font_size);
    // Items differ in size by their place relative to the gallery index: a half side of 32 at
    // scale 1.5 gives 48, so a box 96 wide around the centre.
    const float h = half * strip_item_scale(i, tab.gallery_index).size;
    if (meets(band, Rect{c.x - h, c.y - h, 2 * h, 2 * h})) rows.push_back(i);
  }
  return rows;
}

// Every column the band crosses gives the rows its vertical span meets.
std::vector<std::string> columns_band_paths(const Pane& pane, float pane_width, float pane_height, const Rect& band) {
  const Tab& tab = active_tab(pane);
  const ToolbarHeight footer = pane_toolbar_height(pane.toolbar_reveal, pane.rename_bar_height);
  // The preview panel and the footer band are taken off first, so that only the list's own area is
  // left for the columns.
  const ListArea list =
      split_preview_panel(tab, pane_header_metrics(pane.tab_strip_height), pane_width, pane_height, footer.band).list;
  const ColumnsBand lists = columns_band(pane, list);
  const float top = std::max(band.y, lists.top);
  const float bottom = std::min(band.y + band.height, lists.height - lists.bottom);
  std::vector<std::string> paths;
  if (!(bottom > top)) return paths;
  const float hscroll = columns_view_hscroll(tab, lists.width);
  const float right_edge = list.left + columns_view_area_width(tab, lists.width);
  for (std::size_t c = 0; c < tab.column_rows.size(); ++c) {
    // Content x to pane x: a list starting at 10 with a column at 200, scrolled by 150, puts that
    // column's left edge at 60.
    const float left = list.left + columns_view_column_left(tab, c) - hscroll;
    const float right = std::min(left + columns_view_column_width(tab, c), right_edge);
    if (band.x > right || band.x + band.width < left) continue;
    const ui::ListLayout layout = ui::column_list_layout(tab, c);
    const float scroll = columns_view_column_scroll(tab, c, lists.visible_height());
    // Each column scrolls on its own, so the same band span can give different row numbers in
    // neighbouring columns.
    const ui::RowRange range = layout.rows_between(top - lists.top + scroll, bottom - lists.top + scroll);
    const std::vector<std::uint32_t>& rows = tab.column_rows[c];
    for (std::size_t row = range.start; row < std::min(range.end, rows.size()); ++row) {
      // A column row holds an index into `tab.entries`; one past the end is skipped rather than
      // read.
      if (rows[row] < tab.entries.size()) paths.push_back(tab.entries[rows[row]].path);
    }
  }
  return paths;
}

// Makes `selection` hold exactly `target` (sorted, without repeats) in
// place: only the paths that leave or join it are erased or inserted, so a
// band move that changes a row or two allocates for a row or two rather
// than rebuilding every node of the selection.
void become_sorted(std::set<std::string, std::less<>>& selection, std::span<const std::string_view> target) {
  // `at` is the first old path not yet settled. For {a, c, d} and target b, c: a is erased, b goes
  // in before c, c is kept, and d goes with the final erase. The views in `target` must not point
  // into `selection`, since erasing frees those strings.
  auto at = selection.begin();
  for (const std::string_view path : target) {
    while (at != selection.end() && *at < path) at = selection.erase(at);
    if (at != selection.end() && *at == path) {
      ++at;
      continue;
    }
    // Inserting leaves set iterators valid, so `at` still marks the next old path and is also the
    // right hint.
    selection.emplace_hint(at, path);
  }
  selection.erase(at, selection.end());
}

}  // namespace

Rect band_rect(float x0, float y0, float x1, float y1) {
  // If both x values are NaN the band starts at 0. Otherwise the points may come in either order:
  // (10, 50) and (4, 80) give x 4, y 50, width 6, height 30.
  const float ax = or_other(x0, or_other(x1, 0.0F));
  const float ay = or_other(y0, or_other(y1, 0.0F));
  const float bx = or_other(x1, ax);
  const float by = or_other(y1, ay);
  return Rect{std::min(ax, bx), std::min(ay, by), std::abs(bx - ax), std::abs(by - ay)};
}

std::vector<std::size_t> band_rows(const Pane& pane, float pane_width, float pane_height, const Rect& band) {
  if (pane.tabs.empty()) return {};
  switch (active_tab(pane).view_mode) {
    case fs::ViewMode::Details: return details_band_rows(pane, pane_width, pane_height, band);
    case fs::ViewMode::Icons: return icons_items_in(pane, pane_width, pane_height, band);
    case fs::ViewMode::Gallery: return gallery_band_rows(pane, pane_width, pane_height, band);
    case fs::ViewMode::Columns: break;  // its rows are the columns' own
  }
  return {};
}

std::vector<std::string> band_paths(const Pane& pane, float pane_width, float pane_height, const Rect& band) {
  if (pane.tabs.empty()) return {};
  const Tab& tab = active_tab(pane);
  if (tab.view_mode == fs::ViewMode::Columns) return columns_band_paths(pane, pane_width, pane_height, band);
  std::vector<std::string> paths;
  for (const std::size_t row : band_rows(pane, pane_width, pane_height, band)) {
    // Rows for which no path is found are left out, so there can be fewer paths than rows.
    if (auto path = fs::entry_path_at_row(tab, row)) paths.push_back(std::move(*path));
  }
  return paths;
}

bool drag_rubber_band(UiState& ui, const capture::RubberBand& band, const Rect& pane_rect) {
  Pane* pane = find_pane_cached(ui, band.pane_id);
  if (pane == nullptr || pane->tabs.empty()) return false;
  // The press point is already pane-local; the pointer is in window coordinates and needs the
  // pane's origin taken off.
  const Rect r = band_rect(band.press_x, band.press_y, static_cast<float>(ui.pointer_x) - pane_rect.x,
                           static_cast<float>(ui.pointer_y) - pane_rect.y);
  Tab& tab = active_tab(*pane);
  const std::vector<std::string> covered = band_paths(*pane, pane_rect.width, pane_rect.height, r);
  // These are views into `covered` and the base selection, so both must stay unchanged until
  // `become_sorted` returns.
  std::vector<std::string_view> target(covered.begin(), covered.end());
  if (band.additive) {
    const std::vector<std::string>& base = ui.pointer.companions.band_base_selection;
    target.insert(target.end(), base.begin(), base.end());
  }
  // An additive band can cover paths that were already selected, hence the removal of repeats. The
  // order is what lets `become_sorted` keep unchanged nodes in a single pass.
  std::ranges::sort(target);
  const auto dupes = std::ranges::unique(target);
  target.erase(dupes.begin(), dupes.end());
  become_sorted(tab.selection, target);
  return true;
}

}  // namespace quorin::ui
