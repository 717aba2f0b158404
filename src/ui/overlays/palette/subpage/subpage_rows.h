#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "gpu/color.h"
#include "gpu/draw_list.h"
#include "ui/kit/geometry/rect.h"
#include "ui/overlays/palette/subpage/row_list.h"

namespace quorin::ui {

// The filter box's strip under the header of a page that filters.
inline constexpr float kSubpageFilterStrip = 38;
// The width texts that never wrap are shaped at.
inline constexpr float kSubpageUnwrapped = 4096;
// The size of the pages' hints and descriptions: 0.85 × the UI font size,
// rounded, at least 9 px. Their lines are 1.35 × that apart.
float subpage_hint_size();
// The width a page's hint wraps at: the page's width less its insets and
// what its row keeps beside it, at least 80 px; unbounded for a page width
// of 0.
float subpage_wrap_width(float page_width, float reserve = 0);

// One row of a settings sub-page's list as its cards and pop-overs see it:
// the row's kind (an item type on the commands page), a second kind some
// pages refine it by, the card group some pages store with the row, and
// its height.
struct SubpageRow {
  std::uint8_t kind = 0;
  std::uint8_t sub_kind = 0;
  std::uint8_t group = 0;
  float height = 0;
};

// A sub-page's list: its rows, the first one shown and the height of the
// input strip above it (0 without one).
struct SubpageRows {
  std::vector<SubpageRow> rows;
  std::size_t first_visible = 0;
  float input_strip = 0;
};

// The rectangle of the n-th shown row inside the palette's panel: 14 px in
// from both sides, below the sub-page's head (60 px) and input strip, after
// the shown rows above it; none past the last row.
std::optional<Rect> subpage_row_rect(const SubpageRows& list, std::size_t n, const Rect& panel);
// How many rows, from the first visible one, fit whole into the panel's
// room for rows (its height less the header, the input strip and 16 px).
std::size_t subpage_visible_rows(const SubpageRows& list, const Rect& panel);
// The first visible row that shows the list's last rows: the list scrolls
// no further.
std::size_t subpage_max_scroll(const SubpageRows& list, const Rect& panel);

// A row shown on screen: its place in the list and its rectangle.
struct ShownSubpageRow {
  std::size_t index = 0;
  Rect rect;
};
// The first `count` rows from the first visible one (fewer past the last),
// each where subpage_row_rect places it: what a page's hit test and
// painter share for one frame.
std::vector<ShownSubpageRow> subpage_shown_rows(const SubpageRows& list, std::size_t count, const Rect& panel);
// Makes `first` the first visible row, kept within the rows; true when the
// list moved.
bool scroll_subpage_rows(SubpageRows& list, std::size_t first);

// How many rows, from the first visible one, fit a room whole (0 when the
// room is 0 or less).
std::size_t subpage_rows_within(const SubpageRows& list, float room);
// The largest first row from which the rows to the end fit the room whole;
// the last row always shows, however tall.
std::size_t subpage_max_scroll(const SubpageRows& list, float room);
// The rectangle of a list row while it shows whole in the room.
std::optional<Rect> subpage_row_on_screen(const SubpageRows& list, std::size_t row, float room, const Rect& panel);
// The rows shown whole in the panel's room for rows, from the first visible
// one.
std::vector<PlacedRow> subpage_rows_shown(const SubpageRows& list, const Rect& panel);

// Which card a row belongs to on each sub-page that groups its rows; none
// for rows outside every card.
std::optional<std::uint8_t> plugins_row_group(const SubpageRow& row);

// Where a card's run of rows is cut by the list's top or bottom edge: a
// 10-px band in the card's fill with its two side edges, so the cut is
// square instead of rounded.
void draw_card_cut_band(std::vector<gpu::RectInstance>& rects, float y, float x, float width, gpu::Color fill,
                        gpu::Color border);

}  // namespace quorin::ui
