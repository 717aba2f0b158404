/*
 * Turns a tab's stored column widths, scroll offsets and preview width into positions on screen,
 * and pointer positions back into columns, rows, edges, grips and scrollbars. A column's left edge
 * is the sum of the zoomed widths before it, less the horizontal scroll; the stored preview width
 * cuts down the area the columns show in. Stored scrolls are clamped whenever they are read,
 * because widths, zoom and list lengths can change after they were stored. Only the preview width
 * update and the wheel write to the tab; the drag functions return a scroll for the caller to
 * store.
 */
#include "ui/views/columns/columns_view_geometry.h"

#include <algorithm>
#include <cmath>

#include "ui/kit/geometry/rect.h"
#include "ui/views/file_view/view_metrics.h"
#include <filesystem>

#include "fs/tabs/column_view.h"
#include "ui/views/icons/icon_cell_geometry.h"
#include "ui/views/details/row_decorations.h"
#include "ui/views/file_view/column_layout.h"

namespace quorin::ui {

namespace {

constexpr float kEdgeSlop = 4.0F;
constexpr float kGripWidth = 16.0F;
constexpr float kGripHeight = 30.0F;
constexpr float kColumnBarThickness = 8.0F;
constexpr float kColumnMinThumb = 28.0F;

std::size_t column_count(const Tab& tab) { return tab.column_paths.size(); }

float stored_column_scroll(const Tab& tab, std::size_t i) {
  // The scroll list may be shorter than the column list, as it grows only when a column is
  // scrolled; a missing entry counts as 0.
  return i < tab.column_scrolls.size() ? tab.column_scrolls[i] : 0.0F;
}

// The right edge of column i on screen (after the horizontal scroll).
float column_right_on_screen(const Tab& tab, std::size_t i, float width) {
  return columns_view_column_left(tab, i) + columns_view_column_width(tab, i) - columns_view_hscroll(tab, width);
}

// An empty range gives 0 instead of a division by zero, which is what a thumb as long as its track
// needs.
float fraction(float value, float range) { return range > 0.0F ? std::clamp(value / range, 0.0F, 1.0F) : 0.0F; }

}  // namespace

// A height of 600 with 40 taken above and 24 below leaves 536; a view too low for both leaves 0,
// not a negative height.
float ColumnsBand::visible_height() const { return std::max(0.0F, height - bottom - top); }

bool ColumnsBand::contains_y(float y) const { return y >= top && y <= top + visible_height(); }

ui::ListLayout default_column_list(const Tab& tab, std::size_t column) {
  return ui::column_list_layout(tab, column);
}

float columns_view_default_width(const Tab& tab) { return kColumnBaseWidth * ui::zoom_percent(tab).factor; }

float columns_view_column_width(const Tab& tab, std::size_t i) {
  // Stored widths are without zoom, so the zoom is applied here, once: 220 at a factor of 1.5
  // gives 330.
  const float stored = i < tab.column_widths.size() ? tab.column_widths[i].width : kColumnBaseWidth;
  return stored * ui::zoom_percent(tab).factor;
}

float columns_view_column_left(const Tab& tab, std::size_t i) {
  float left = 0.0F;
  // Column i itself is not added, so passing the column count gives the total width: widths 200
  // and 220 give lefts 0 and 200, and a total of 420.
  for (std::size_t k = 0; k < i; ++k) left += columns_view_column_width(tab, k);
  return left;
}

float columns_view_total_width(const Tab& tab) { return columns_view_column_left(tab, column_count(tab)); }

bool columns_view_shows_preview(const Tab& tab) {
  return !tab.column_preview_hidden && fs::last_column_selection(tab).has_value();
}

std::optional<std::size_t> preview_column_entry(const Tab& tab) {
  if (!columns_view_shows_preview(tab)) return std::nullopt;
  return fs::last_column_selection(tab);
}

namespace {

float preview_width_cap(const Tab& tab, float width) {
  // The outer max keeps the cap from falling below the minimum, which std::clamp needs: a view
  // 1000 wide gives 780 at normal zoom, one 300 wide gives 180 instead of 80.
  return std::max(kMinPreviewWidth, width - columns_view_default_width(tab));
}

}  // namespace

float columns_view_natural_preview_width(const Tab& tab, float width) {
  // In a view 1000 wide, two columns of 220 leave 560 for the preview; four leave 120, which is
  // raised to 180.
  const float wanted =
      tab.column_preview_user_set ? tab.column_preview_user_width : width - columns_view_total_width(tab);
  return std::clamp(wanted, kMinPreviewWidth, preview_width_cap(tab, width));
}

float columns_view_preview_width(const Tab& tab, float width) {
  // This reads the stored width without asking whether a preview shows, so the columns' area stays
  // narrowed for as long as that width is above 0.
  return std::clamp(tab.column_preview_width, 0.0F, preview_width_cap(tab, width));
}

void columns_view_update_preview_width(Tab& tab, float width) {
  // A width set by the user is left alone here; otherwise call this after column widths change, as
  // the natural width depends on their total.
  if (columns_view_shows_preview(tab) && !tab.column_preview_user_set) {
    tab.column_preview_width = columns_view_natural_preview_width(tab, width);
  }
}

float columns_view_area_width(const Tab& tab, float width) {
  return std::max(0.0F, width - columns_view_preview_width(tab, width));
}

std::optional<float> columns_view_preview_x(const Tab& tab, float width) {
  if (!columns_view_shows_preview(tab)) return std::nullopt;
  return width - columns_view_preview_width(tab, width);
}

float columns_view_hscroll_limit(const Tab& tab, float width) {
  // The limit uses the natural preview width, not the stored one, so it does not move with the
  // stored width. Five columns of 220 in a view 1000 wide leave 820 beside a preview of 180, which
  // gives a limit of 280.
  const float preview = columns_view_shows_preview(tab) ? columns_view_natural_preview_width(tab, width) : 0.0F;
  return std::max(0.0F, columns_view_total_width(tab) - std::max(0.0F, width - preview));
}

float columns_view_hscroll(const Tab& tab, float width) {
  return std::clamp(tab.columns_scroll_x, 0.0F, columns_view_hscroll_limit(tab, width));
}

float columns_view_column_scroll_limit(const ui::ListLayout& list, float visible_height) {
  return std::max(0.0F, list.content_height() - visible_height);
}

float columns_view_column_scroll_limit(const Tab& tab, std::size_t i, const ColumnsBand& band,
                                       ColumnLists lists) {
  return columns_view_column_scroll_limit(lists(tab, i), band.visible_height());
}

float columns_view_column_scroll(const Tab& tab, std::size_t i, float visible_height, ColumnLists lists) {
  return std::clamp(stored_column_scroll(tab, i), 0.0F, columns_view_column_scroll_limit(lists(tab, i), visible_height));
}

std::optional<std::size_t> columns_view_column_at(const Tab& tab, float x, float width) {
  const float content_x = x + columns_view_hscroll(tab, width);
  // Columns can run on beneath the preview, so a point right of the area is turned away even when
  // a column lies at that content position.
  if (x >= columns_view_area_width(tab, width) || content_x < 0.0F) return std::nullopt;
  float right = 0.0F;
  for (std::size_t i = 0; i < column_count(tab); ++i) {
    right += columns_view_column_width(tab, i);
    // A point exactly on a right edge belongs to the next column: with widths of 220 and a scroll
    // of 100, x = 120 gives column 1.
    if (right > content_x) return i;
  }
  return std::nullopt;
}

ColumnsRowHit columns_view_row_at(const Tab& tab, float x, float y, const ColumnsBand& band,
                                  ColumnLists lists) {
  if (!band.contains_y(y)) return {};
  const auto column = columns_view_column_at(tab, x, band.width);
  if (!column) return {};
  const ui::ListLayout list = lists(tab, *column);
  const float scroll = columns_view_column_scroll(tab, *column, band.visible_height(), lists);
  // The list counts y from its own top: with the band at 40 and a scroll of 300, y = 100 becomes
  // 360.
  const ui::ListHit hit = list.hit_test(y - band.top + scroll);
  switch (hit.kind) {
    case ui::ListHit::Kind::Header:
      return ColumnsRowHit{.kind = ColumnsRowHit::Kind::Header, .column = *column, .index = hit.index, .entry = {}};
    case ui::ListHit::Kind::Row: {
      if (hit.index >= list.row_count) break;
      // A row is a position in the column's own order (grouped, sorted,
      // filtered): the entry is the one that position holds.
      const std::vector<std::uint32_t> entries = fs::column_entries(tab, *column);
      // The list layout and the entries come from separate calls, so the row is checked against
      // both before it is used as an index.
      if (hit.index >= entries.size()) break;
      return ColumnsRowHit{.kind = ColumnsRowHit::Kind::Entry, .column = *column, .index = hit.index,
                           .entry = entries[hit.index]};
    }
    case ui::ListHit::Kind::Nothing: break;
  }
  // A miss below or between the rows still names its column, while a point outside the band or the
  // columns returns the default hit.
  return ColumnsRowHit{.kind = ColumnsRowHit::Kind::Nothing, .column = *column, .index = 0, .entry = {}};
}

std::optional<Rect> columns_view_item_name_rect(const Tab& tab, std::string_view path,
                                                const ColumnsBand& band, ColumnLists lists) {
  constexpr float kNameX = 6.0F + 26.0F, kMinWidth = 60.0F;
  const std::string parent = std::filesystem::path(path).parent_path().string();
  // The parent is compared as text, so it must be spelled exactly as in column_paths.
  const auto column = std::ranges::find(tab.column_paths, parent);
  if (column == tab.column_paths.end()) return std::nullopt;
  const auto i = static_cast<std::size_t>(column - tab.column_paths.begin());
  const std::vector<std::uint32_t> entries = fs::column_entries(tab, i);
  const auto at = std::ranges::find_if(entries, [&](std::uint32_t e) { return tab.entries[e].path == path; });
  if (at == entries.end()) return std::nullopt;
  // The position in the column's order, not the entry's index in the tab, is what row_y takes.
  const auto row = static_cast<std::size_t>(at - entries.begin());
  const ui::ListLayout list = lists(tab, i);
  const float y = band.top + list.row_y(row) - columns_view_column_scroll(tab, i, band.visible_height(), lists);
  // A row that is partly in view still counts; only one wholly above or below the band is dropped.
  if (y + list.row_height <= band.top || y >= band.top + band.visible_height()) return std::nullopt;
  const float left = columns_view_column_left(tab, i) - columns_view_hscroll(tab, band.width);
  const float w = columns_view_column_width(tab, i);
  if (left + w <= 0.0F || left >= columns_view_area_width(tab, band.width)) return std::nullopt;
  const float room = columns_name_room(tab.entries[*at].is_folder, 0, false, w, archive_mark_width());
  return Rect{left + kNameX, y, std::max(room, kMinWidth), list.row_height};
}

bool columns_view_icon_hit(const Tab& tab, std::size_t i, float x, float width) {
  const float left = columns_view_column_left(tab, i) - columns_view_hscroll(tab, width);
  // The right end is left out, so x = 32 already belongs to the name.
  return x >= left + 6.0F && x < left + 32.0F;
}

bool columns_view_archive_chip_hit(const Tab& tab, std::size_t column, const ColumnEntryChip& entry, float x,
                                   float width, float chip_size) {
  if (!entry.archive_browsable) return false;
  const float column_width = columns_view_column_width(tab, column);
  const float name_x = columns_view_column_left(tab, column) - columns_view_hscroll(tab, width) + 32.0F;
  // The name's room in the row: the column less the icon, the dots, the
  // chip and the margins.
  const float prefix = entry.folder ? 46.0F : 32.0F;
  // For a file in a column of 220 with no dot width and a chip of 20, the room is 220 - (32 + 20 +
  // 12) = 156; a folder's longer prefix leaves 142.
  const float room =
      std::max(0.0F, column_width - (prefix + tag_dots_width(entry.tag_dots) + chip_size + 6.0F + 6.0F));
  const float chip_x = tag_dots_offsets(entry.tag_dots, name_x, room, entry.name_width).end_x;
  return x >= chip_x - kEdgeSlop && x <= chip_x + chip_size + kEdgeSlop;
}

std::optional<std::size_t> columns_view_edge_at(const Tab& tab, float x, float y, const ColumnsBand& band) {
  if (!band.contains_y(y)) return std::nullopt;
  const float area = columns_view_area_width(tab, band.width);
  for (std::size_t i = 0; i < column_count(tab); ++i) {
    const float edge = column_right_on_screen(tab, i, band.width);
    // Right edges run from left to right, so those off the left side are skipped and the first one
    // past the area ends the search.
    if (edge < -kEdgeSlop) continue;
    if (edge > area + kEdgeSlop) return std::nullopt;
    // The first match wins, so where two edges lie within reach of x, the left column is taken.
    if (std::abs(x - edge) <= kEdgeSlop) return i;
  }
  return std::nullopt;
}

std::optional<Rect> columns_view_grip_rect(const Tab& tab, std::size_t i, const ColumnsBand& band) {
  const float vh = band.visible_height();
  if (vh < kGripHeight || i >= column_count(tab)) return std::nullopt;
  const float edge = column_right_on_screen(tab, i, band.width);
  if (edge < -kEdgeSlop || edge > columns_view_area_width(tab, band.width) + kEdgeSlop) return std::nullopt;
  // An edge at 220 in a band 536 high from 40 puts the grip at x 211.5 to 227.5 and y 293 to 323.
  return Rect{edge - 8.5F, band.top + (vh - kGripHeight) / 2.0F, kGripWidth, kGripHeight};
}

bool columns_view_grip_hit(const Tab& tab, float x, float y, const ColumnsBand& band) {
  // Only the active edge has a grip to hit; with none set, every point misses.
  if (!tab.columns_active_edge) return false;
  const auto grip = columns_view_grip_rect(tab, *tab.columns_active_edge, band);
  return grip && x >= grip->x && x < grip->x + grip->width && y >= grip->y && y < grip->y + grip->height;
}

bool columns_view_preview_divider_hit(const Tab& tab, float x, float y, const ColumnsBand& band) {
  const auto preview_x = columns_view_preview_x(tab, band.width);
  return preview_x && band.contains_y(y) && std::abs(x - *preview_x) <= kEdgeSlop;
}

std::optional<ScrollbarGeometry> columns_view_hscrollbar(const Tab& tab, const ColumnsBand& band) {
  const float limit = columns_view_hscroll_limit(tab, band.width);
  const float total = columns_view_total_width(tab);
  const float area = columns_view_area_width(tab, band.width);
  const float vh = band.visible_height();
  // Besides hiding a useless bar, these tests keep the divisions by total below valid and the
  // track longer than the smallest thumb.
  if (limit <= 0.0F || vh <= 10.0F || total <= 0.0F || area <= kColumnMinThumb) return std::nullopt;
  const Rect track{0.0F, band.top + vh - 10.0F, area, kColumnBarThickness};
  // A total of 1100 in an area of 820 gives a thumb of about 611. The outer min matters when the
  // stored preview width is below the natural one: area 1000 and total 900 would give 1111.
  const float thumb = std::min(area, std::max(kColumnMinThumb, area / total * area));
  const float thumb_x = (area - thumb) * fraction(columns_view_hscroll(tab, band.width), limit);
  return ScrollbarGeometry{track, Rect{thumb_x, track.y, thumb, kColumnBarThickness}};
}

bool columns_view_hscrollbar_hit(const Tab& tab, float x, float y, const ColumnsBand& band) {
  const auto bar = columns_view_hscrollbar(tab, band);
  return bar && touches_point(bar->track, x, y);
}

float columns_view_hscroll_from_drag(const Tab& tab, const ColumnsBand& band, float position) {
  const auto bar = columns_view_hscrollbar(tab, band);
  // With no bar to drag, the current scroll comes back, so storing the result moves nothing
  // visible.
  if (!bar) return columns_view_hscroll(tab, band.width);
  const float limit = columns_view_hscroll_limit(tab, band.width);
  const float free = bar->track.width - bar->thumb.width;
  // This inverts the thumb placement: with a free run of about 209 and a limit of 280, a thumb
  // start near 104 gives a scroll of 140.
  return std::clamp(fraction(position - bar->track.x, free) * limit, 0.0F, limit);
}

std::optional<ScrollbarGeometry> columns_view_vscrollbar(const Tab& tab, std::size_t i,
                                                         const ColumnsBand& band, ColumnLists lists) {
  const float vh = band.visible_height();
  if (i >= column_count(tab) || vh <= kColumnMinThumb) return std::nullopt;
  const ui::ListLayout list = lists(tab, i);
  const float limit = columns_view_column_scroll_limit(list, vh);
  if (limit <= 0.0F) return std::nullopt;
  // The bar keeps 3 px clear of the column's edge: an edge at 220 puts it from 209 to 217.
  const float x = column_right_on_screen(tab, i, band.width) - 11.0F;
  // A bar that would stick out of the area on either side is left out whole, not cut.
  if (x < 0.0F || x + kColumnBarThickness > columns_view_area_width(tab, band.width)) return std::nullopt;
  const Rect track{x, band.top, kColumnBarThickness, vh};
  // A band of 536 over content of 900 gives a thumb of about 319; the limit test above ensures
  // that the content height is not 0.
  const float thumb = std::min(vh, std::max(kColumnMinThumb, vh / list.content_height() * vh));
  const float scroll = columns_view_column_scroll(tab, i, vh, lists);
  const float thumb_y = band.top + (vh - thumb) * fraction(scroll, limit);
  return ScrollbarGeometry{track, Rect{x, thumb_y, kColumnBarThickness, thumb}};
}

std::optional<std::size_t> columns_view_vscrollbar_at(const Tab& tab, float x, float y,
                                                      const ColumnsBand& band, ColumnLists lists) {
  for (std::size_t i = 0; i < column_count(tab); ++i) {
    const auto bar = columns_view_vscrollbar(tab, i, band, lists);
    if (bar && touches_point(bar->track, x, y)) return i;
  }
  return std::nullopt;
}

float columns_view_vscroll_from_drag(const Tab& tab, std::size_t i, const ColumnsBand& band, float position,
                                     ColumnLists lists) {
  const auto bar = columns_view_vscrollbar(tab, i, band, lists);
  if (!bar) return columns_view_column_scroll(tab, i, band.visible_height(), lists);
  const float limit = columns_view_column_scroll_limit(lists(tab, i), band.visible_height());
  const float free = bar->track.height - bar->thumb.height;
  // As in the horizontal drag, a thumb that fills its track leaves no free run, and the scroll
  // becomes 0.
  return std::clamp(fraction(position - bar->track.y, free) * limit, 0.0F, limit);
}

void columns_view_wheel(Tab& tab, float x, float dx, float dy, const ColumnsBand& band, ColumnLists lists) {
  if (const auto column = columns_view_column_at(tab, x, band.width)) {
    const float limit = columns_view_column_scroll_limit(tab, *column, band, lists);
    if (limit > 0.0F) {
      // The list is grown before the reference is taken, and columns not scrolled so far get 0.
      if (tab.column_scrolls.size() <= *column) tab.column_scrolls.resize(*column + 1, 0.0F);
      float& scroll = tab.column_scrolls[*column];
      // The inner clamp makes a stale offset respond at once: stored 500 with limit 364 and dy 50
      // gives 314, where subtracting first would give 364.
      scroll = std::clamp(std::clamp(scroll, 0.0F, limit) - dy, 0.0F, limit);
      // A column already at its end still uses up the motion, so the columns do not start to slide
      // sideways there.
      return;
    }
  }
  // With no column to scroll, vertical motion is added to the sideways motion, so a plain wheel
  // moves the columns.
  dx += dy;
  const float limit = columns_view_hscroll_limit(tab, band.width);
  if (limit > 0.0F) tab.columns_scroll_x = std::clamp(std::clamp(tab.columns_scroll_x, 0.0F, limit) - dx, 0.0F, limit);
}

}  // namespace quorin::ui
