/*
 * Turns a list of rows with differing heights into rectangles, counts and scroll limits. Positions
 * are summed from the first visible row down, starting below the head and the input strip, so
 * scrolling is by whole rows and never by pixels. The overloads that take a panel work out its
 * room for rows and pass it to those that take a room, which keeps counting and scrolling in
 * agreement. The list is changed only by scroll_subpage_rows.
 */
#include "ui/overlays/palette/subpage/subpage_rows.h"

#include <algorithm>
#include <cmath>

#include "gpu/shapes.h"
#include "store/settings/look_settings.h"

namespace quorin::ui {

namespace {

constexpr float kSubpageHeadHeight = 60;
constexpr float kSubpageSideInset = 14;
constexpr float kCardBandHeight = 10;

}  // namespace

// A font size of 14 gives 11.9, rounded to 12.
float subpage_hint_size() { return std::max(std::round(0.85F * store::font_size()), 9.0F); }

float subpage_wrap_width(float page_width, float reserve) {
  // A page 400 wide with a reserve of 50 wraps at 400 - 28 - 50 = 322; one 100 wide would leave 72
  // and gets 80.
  return page_width > 0 ? std::max(page_width - 2 * kSubpageSideInset - reserve, 80.0F) : kSubpageUnwrapped;
}

std::optional<Rect> subpage_row_rect(const SubpageRows& list, std::size_t n, const Rect& panel) {
  const std::size_t index = list.first_visible + n;
  if (index >= list.rows.size()) return std::nullopt;
  float top = panel.y + kSubpageHeadHeight + list.input_strip;
  for (std::size_t i = list.first_visible; i < index; ++i) top += list.rows[i].height;
  return Rect{panel.x + kSubpageSideInset, top, panel.width - 2 * kSubpageSideInset, list.rows[index].height};
}

std::vector<ShownSubpageRow> subpage_shown_rows(const SubpageRows& list, std::size_t count, const Rect& panel) {
  std::vector<ShownSubpageRow> shown;
  const std::size_t end = std::min(list.rows.size(), list.first_visible + count);
  // Covers an empty list and a first visible row past the end; without it the unsigned subtraction
  // below would wrap.
  if (end <= list.first_visible) return shown;
  shown.reserve(end - list.first_visible);
  // One running top places all the rows in a single pass, where calling subpage_row_rect for each
  // would sum the heights again every time.
  float top = panel.y + kSubpageHeadHeight + list.input_strip;
  for (std::size_t i = list.first_visible; i < end; ++i) {
    const float height = list.rows[i].height;
    shown.push_back({i, Rect{panel.x + kSubpageSideInset, top, panel.width - 2 * kSubpageSideInset, height}});
    top += height;
  }
  return shown;
}

bool scroll_subpage_rows(SubpageRows& list, std::size_t first) {
  const std::size_t clamped = list.rows.empty() ? 0 : std::min(first, list.rows.size() - 1);
  const bool moved = clamped != list.first_visible;
  list.first_visible = clamped;
  return moved;
}

std::size_t subpage_rows_within(const SubpageRows& list, float room) {
  // Written as a negation so that a NaN room gives 0 as well.
  if (!(room > 0)) return 0;
  std::size_t n = 0;
  float used = 0;
  for (std::size_t i = list.first_visible; i < list.rows.size(); ++i) {
    used += list.rows[i].height;
    if (used > room) break;
    ++n;
  }
  return n;
}

std::size_t subpage_max_scroll(const SubpageRows& list, float room) {
  std::size_t first = list.rows.size();
  float used = 0;
  // Walks up from the last row while rows still fit. Three rows of 40 in a room of 100 take 80
  // with two, so the result is 1.
  while (first > 0 && used + list.rows[first - 1].height <= room) {
    used += list.rows[first - 1].height;
    --first;
  }
  // When not even the last row fits, the limit is that row rather than one past the end. An empty
  // list gives 0.
  return first == list.rows.size() && first > 0 ? first - 1 : first;
}

std::optional<Rect> subpage_row_on_screen(const SubpageRows& list, std::size_t row, float room, const Rect& panel) {
  // Must come before the subtraction, which would wrap for a row above the first visible one.
  if (row < list.first_visible) return std::nullopt;
  const std::size_t n = row - list.first_visible;
  if (n >= subpage_rows_within(list, room)) return std::nullopt;
  return subpage_row_rect(list, n, panel);
}

namespace {

// Rows start 60 px down, but only 52 + 16 = 68 px is taken off the height, so 8 px stay free below
// the last possible row.
float room_for_rows(const SubpageRows& list, const Rect& panel) { return panel.height - 52 - list.input_strip - 16; }

}  // namespace

std::size_t subpage_visible_rows(const SubpageRows& list, const Rect& panel) {
  return subpage_rows_within(list, room_for_rows(list, panel));
}

std::size_t subpage_max_scroll(const SubpageRows& list, const Rect& panel) {
  return subpage_max_scroll(list, room_for_rows(list, panel));
}

std::vector<PlacedRow> subpage_rows_shown(const SubpageRows& list, const Rect& panel) {
  std::vector<PlacedRow> shown;
  const std::size_t visible = subpage_visible_rows(list, panel);
  for (std::size_t n = 0; n < visible; ++n) {
    const std::optional<Rect> rect = subpage_row_rect(list, n, panel);
    if (!rect) break;
    shown.push_back({list.first_visible + n, *rect});
  }
  return shown;
}

std::optional<std::uint8_t> plugins_row_group(const SubpageRow& row) {
  // The card follows from the row's kind alone; the stored group is not read here.
  if (row.kind == 2) return 0;
  if (row.kind == 6) return 1;
  return std::nullopt;
}

void draw_card_cut_band(std::vector<gpu::RectInstance>& rects, float y, float x, float width, gpu::Color fill,
                        gpu::Color border) {
  rects.push_back(gpu::rect_instance(fill, x, y, width, kCardBandHeight, 0));
  rects.push_back(gpu::rect_instance(border, x, y, 1, kCardBandHeight, 0));
  // One pixel less than the full width keeps the right edge line inside the band.
  rects.push_back(gpu::rect_instance(border, x + width - 1, y, 1, kCardBandHeight, 0));
}

}  // namespace quorin::ui
