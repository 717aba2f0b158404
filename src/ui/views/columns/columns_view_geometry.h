#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "ui/views/file_view/list_layout.h"
#include "ui/views/file_view/tab.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// Where the columns view's columns, preview column, edges and grips lie.
// x counts from the left edge of the view area `width` wide; vertical
// tests use the list band from `top` down to `height - bottom`. The
// painters and the pointer handlers share these, so what is drawn is hit.

// The band the columns' lists show in.
struct ColumnsBand {
  float width = 0.0F;   // the view's width
  float height = 0.0F;  // the view's height
  float bottom = 0.0F;  // reserved below the lists
  float top = 0.0F;     // taken by the header above them
  float visible_height() const;
  bool contains_y(float y) const;
};

inline constexpr float kColumnBaseWidth = 220.0F;
inline constexpr float kMinPreviewWidth = 180.0F;

float columns_view_default_width(const Tab& tab);
float columns_view_column_width(const Tab& tab, std::size_t i);
float columns_view_column_left(const Tab& tab, std::size_t i);
float columns_view_total_width(const Tab& tab);

// The preview column shows while not hidden and the last column's
// selection is a file.
bool columns_view_shows_preview(const Tab& tab);
// The entry the preview column shows.
std::optional<std::size_t> preview_column_entry(const Tab& tab);
// The user's width when set, else the room right of the columns; at least
// 180 px and leaving one default-width column where the view allows.
float columns_view_natural_preview_width(const Tab& tab, float width);
float columns_view_preview_width(const Tab& tab, float width);
void columns_view_update_preview_width(Tab& tab, float width);
float columns_view_area_width(const Tab& tab, float width);
std::optional<float> columns_view_preview_x(const Tab& tab, float width);

float columns_view_hscroll_limit(const Tab& tab, float width);
// The stored horizontal scroll, always read through the limit.
float columns_view_hscroll(const Tab& tab, float width);

// A column's list; the folder view supplies it, tests may give their own.
using ColumnLists = ui::ListLayout (*)(const Tab& tab, std::size_t column);
ui::ListLayout default_column_list(const Tab& tab, std::size_t column);

// Vertical scrolling of one column over its list.
float columns_view_column_scroll_limit(const ui::ListLayout& list, float visible_height);
float columns_view_column_scroll_limit(const Tab& tab, std::size_t i, const ColumnsBand& band,
                                       ColumnLists lists = default_column_list);
float columns_view_column_scroll(const Tab& tab, std::size_t i, float visible_height,
                                 ColumnLists lists = default_column_list);

std::optional<std::size_t> columns_view_column_at(const Tab& tab, float x, float width);

// What a point of the columns lands on.
struct ColumnsRowHit {
  enum class Kind : std::uint8_t { Header = 0, Entry = 1, Nothing = 2 };
  Kind kind = Kind::Nothing;
  std::size_t column = 0;
  std::size_t index = 0;  // the group for a header, the row for an entry
  std::optional<std::size_t> entry;  // the tab's entry that row shows
  bool operator==(const ColumnsRowHit&) const = default;
};
ColumnsRowHit columns_view_row_at(const Tab& tab, float x, float y, const ColumnsBand& band,
                                  ColumnLists lists = default_column_list);

// Where an item's name lies in the column showing its parent folder, as
// the row painter places it (after the row's icon, one row high, at least
// 60 px wide); none when no column shows it or its row is scrolled away.
std::optional<Rect> columns_view_item_name_rect(const Tab& tab, std::string_view path,
                                                const ColumnsBand& band, ColumnLists lists = default_column_list);

// Whether x lies on the 26-px entry icons of column i (after a 6-px margin).
bool columns_view_icon_hit(const Tab& tab, std::size_t i, float x, float width);

// What the browse-archive chip of an entry row follows: the entry's name
// and tag dots as the row painter places them.
struct ColumnEntryChip {
  bool archive_browsable = false;
  bool folder = false;
  std::size_t tag_dots = 0;
  float name_width = 0.0F;
};
// Whether x lies within 4 px of the chip after the entry's name and dots.
bool columns_view_archive_chip_hit(const Tab& tab, std::size_t column, const ColumnEntryChip& entry, float x,
                                   float width, float chip_size);

// The column whose right edge lies within 4 px of x.
std::optional<std::size_t> columns_view_edge_at(const Tab& tab, float x, float y, const ColumnsBand& band);
// The 16 x 30 resize grip straddling column i's right edge.
std::optional<Rect> columns_view_grip_rect(const Tab& tab, std::size_t i, const ColumnsBand& band);
// On the grip of the column whose edge is active.
bool columns_view_grip_hit(const Tab& tab, float x, float y, const ColumnsBand& band);
bool columns_view_preview_divider_hit(const Tab& tab, float x, float y, const ColumnsBand& band);

// Optional when the view cannot scroll that way.
struct ScrollbarGeometry {
  Rect track;
  Rect thumb;
  bool operator==(const ScrollbarGeometry&) const = default;
};
std::optional<ScrollbarGeometry> columns_view_hscrollbar(const Tab& tab, const ColumnsBand& band);
bool columns_view_hscrollbar_hit(const Tab& tab, float x, float y, const ColumnsBand& band);
// The horizontal scroll for the thumb's leading edge at `position`.
float columns_view_hscroll_from_drag(const Tab& tab, const ColumnsBand& band, float position);

std::optional<ScrollbarGeometry> columns_view_vscrollbar(const Tab& tab, std::size_t i,
                                                         const ColumnsBand& band,
                                                         ColumnLists lists = default_column_list);
std::optional<std::size_t> columns_view_vscrollbar_at(const Tab& tab, float x, float y,
                                                      const ColumnsBand& band,
                                                      ColumnLists lists = default_column_list);
float columns_view_vscroll_from_drag(const Tab& tab, std::size_t i, const ColumnsBand& band, float position,
                                     ColumnLists lists = default_column_list);

// Wheel deltas in pixels: the column under x scrolls when it can, else
// the motion scrolls the columns sideways.
void columns_view_wheel(Tab& tab, float x, float dx, float dy, const ColumnsBand& band,
                        ColumnLists lists = default_column_list);

}  // namespace quorin::ui
