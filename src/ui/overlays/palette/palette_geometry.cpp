/*
 * Turns the window size and the palette's state into panel, row, rail and scrollbar rectangles,
 * row counts and scroll limits. palette_rect fixes the panel; the list's room and the number of
 * rail rows follow from its height, and the scrollbars from those counts. Nothing is cached here,
 * so a resize takes effect on the next call, and a stored scroll offset may then lie past the new
 * end. Only set_list_scroll and scroll_category_rail change the state.
 */
#include "ui/overlays/palette/palette_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "text/shape_text.h"
#include "ui/overlays/palette/update/available_version.h"
#include "ui/overlays/palette/pages/page_table.h"
#include "ui/overlays/palette/palette_lifecycle.h"
#include "ui/overlays/palette/palette_list.h"
#include "ui/overlays/palette/catalogue/settings_catalogue.h"

namespace quorin::ui {

namespace {

constexpr float kPathRowHeight = 28;
constexpr float kMinThumb = 24;

// Floors a non-negative count, 0 for NaN or below zero.
std::size_t floor_count(float value) {
  if (!(value > 0)) return 0;
  // As a float the limit rounds up to the next power of two, so >= also catches the first value
  // the cast below could not hold; casting it would be undefined.
  if (value >= static_cast<float>(std::numeric_limits<std::size_t>::max())) {
    return std::numeric_limits<std::size_t>::max();
  }
  return static_cast<std::size_t>(std::floor(value));
}

bool at_settings_root(const PaletteState& state) { return !state.path_mode && !any_sub_page_open(state); }

PaletteScrollbar scrollbar(float track_x, float track_y, float track_height, float thumb_height, float fraction) {
  const float thumb_y = track_y + (track_height - thumb_height) * fraction;
  return {{track_x, track_y, kScrollbarWidth, track_height}, {track_x, thumb_y, kScrollbarWidth, thumb_height}};
}

}  // namespace

// Walks up from the last row, adding heights until the next one would overflow the room; the k
// rows that fit are the last screenful. Ten rows of 50 px in a room of 220 give k = 4 and a
// largest first row of 6. An empty list gives 0.
std::size_t main_list_max_scroll(const PaletteState& state, float room) {
  const std::size_t n = list_row_count(state);
  float used = 0;
  std::size_t k = 0;
  for (std::size_t p = n; p-- > 0;) {
    used += palette_row_height(state, p);
    if (used > room) break;
    ++k;
  }
  return n - std::max<std::size_t>(k, n > 0 ? 1 : 0);
}


// f is the share of the leftover window height that goes above the panel. In a window 1000 px high
// an agreement page is 860 high and starts at 70, while a main list at its limit of 720 starts at
// 0.3 * 280 = 84.
Rect palette_rect(const PaletteState& state, std::uint32_t window_width, std::uint32_t window_height) {
  const auto W = static_cast<float>(window_width);
  const auto H = static_cast<float>(window_height);
  const float w = palette_panel_width(W);
  const float room = std::max(H - 4, 0.0F);
  float h = 0;
  float f = 0.3F;
  const std::optional<PageLook> look = page_look(state);
  if (look && look->panel == PagePanel::agreement) {
    h = std::min(0.86F * H, room);
    f = 0.5F;
  } else if (look && look->panel == PagePanel::tall) {
    // The base height is raised to at least 508, then capped at 86% of the window; that cap never
    // drops below 508, but the window's room still wins. A window 600 px high gives 508, one 500
    // px high gives 496.
    const float base = std::min(w / 1.618F, 0.72F * H);
    h = std::min(std::max(base, 508.0F), std::min(std::max(0.86F * H, 508.0F), room));
  } else if (state.path_mode) {
    h = std::min(w / 1.618F, 0.72F * H);
  } else {
    h = std::min(std::max(std::min(w / 1.618F, 0.72F * H), palette_content_height(state)), 0.72F * H);
  }
  return {std::round((W - w) * 0.5F), std::round(std::max((H - h) * f, 2.0F)), w, h};
}

float palette_list_room(const Rect& panel) {
  // The 16 px are the 8 between the header and kPaletteListTop and another 8 below the rows.
  return std::max(panel.height - kPaletteHeaderHeight - 16, 0.0F);
}

// Counts whole rows, so a first row taller than the room gives 0, unlike main_list_max_scroll,
// which grants the last row whatever its height.
std::size_t palette_rows_within(const PaletteState& state, std::size_t first, float room) {
  const std::size_t n = list_row_count(state);
  if (first >= n || !(room > 0)) return 0;
  if (state.path_mode) return std::min(floor_count(room / kPathRowHeight), n - first);
  float used = 0;
  std::size_t fit = 0;
  for (std::size_t p = first; p < n; ++p) {
    used += palette_row_height(state, p);
    if (used > room) break;
    ++fit;
  }
  return fit;
}

std::size_t palette_visible_rows(const PaletteState& state, std::uint32_t window_width,
                                 std::uint32_t window_height) {
  const float room = palette_list_room(palette_rect(state, window_width, window_height));
  if (room <= 0) return 0;
  // Path rows are counted without regard to first_visible, so total less shown in list_max_scroll
  // is a limit that stays put while scrolling. A room of 300 px holds 10 rows of 28.
  if (state.path_mode) return std::min(floor_count(room / kPathRowHeight), list_row_count(state));
  return palette_rows_within(state, state.first_visible, room);
}

std::optional<ShownList> shown_list_info(const PaletteState& state, std::uint32_t window_width,
                                         std::uint32_t window_height) {
  if (open_settings_page_id(state)) {
    const Rect panel = palette_rect(state, window_width, window_height);
    return page_list(state, {panel, window_width, window_height});
  }
  return ShownList{list_row_count(state), palette_visible_rows(state, window_width, window_height),
                   static_cast<std::size_t>(state.first_visible)};
}

// The main list stores the row as given, so it has to be limited with list_max_scroll beforehand.
// An open page needs the panel, which is rebuilt from the window size kept in the state, or 0 by 0
// when there is none.
void set_list_scroll(PaletteState& state, std::size_t row) {
  if (open_settings_page_id(state)) {
    const auto [width, height] = state.window_size.value_or(std::pair<std::uint32_t, std::uint32_t>{0, 0});
    page_wheel(state, {palette_rect(state, width, height), width, height}, row);
    return;
  }
  state.first_visible = row;
}

std::size_t list_max_scroll(const PaletteState& state, std::uint32_t window_width, std::uint32_t window_height) {
  const auto info = shown_list_info(state, window_width, window_height);
  if (!info) return 0;
  const Rect panel = palette_rect(state, window_width, window_height);
  if (open_settings_page_id(state)) return page_max_first(state, {panel, window_width, window_height});
  // Settings rows can differ in height, so the limit is summed from the list's end; total less
  // shown would vary with the rows on screen now.
  if (at_settings_root(state)) return main_list_max_scroll(state, palette_list_room(panel));
  return info->total > info->shown ? info->total - info->shown : 0;
}

std::optional<PaletteScrollbar> list_scrollbar_rect(const PaletteState& state, std::uint32_t window_width,
                                                    std::uint32_t window_height) {
  const auto info = shown_list_info(state, window_width, window_height);
  if (!info || info->shown == 0 || info->shown >= info->total) return std::nullopt;
  const Rect p = palette_rect(state, window_width, window_height);
  const float t = p.height - kPaletteHeaderHeight - 16;
  if (!(t > 24)) return std::nullopt;
  const float thumb =
      std::min(std::max(static_cast<float>(info->shown) / static_cast<float>(info->total) * t, kMinThumb), t);
  const std::size_t m = list_max_scroll(state, window_width, window_height);
  // first can lie past the limit because offsets are stored unclamped, hence the cap at 1; the
  // test on m avoids a division by zero.
  const float fraction = m > 0 ? std::min(static_cast<float>(info->first) / static_cast<float>(m), 1.0F) : 0.0F;
  return scrollbar(p.x + p.width - 3 - kScrollbarWidth, p.y + kPaletteListTop, t, thumb, fraction);
}

std::optional<std::size_t> palette_row_of_entry(const PaletteState& state, SettingsKey key) {
  for (std::size_t p = 0; p < state.rows.size(); ++p) {
    const PaletteEntry* e = row_entry(state, p);
    if (e != nullptr && e->id != kCommandEntryId && settings_key_eq({e->id, e->extra}, key)) return p;
  }
  return std::nullopt;
}

std::optional<std::size_t> palette_row_visible(const PaletteState& state, std::size_t position,
                                               std::uint32_t window_width, std::uint32_t window_height) {
  const auto s = static_cast<std::size_t>(state.first_visible);
  const std::size_t v = palette_visible_rows(state, window_width, window_height);
  if (position < s || position - s >= v) return std::nullopt;
  return position - s;
}

// Adds up the heights of the n rows above this one. The row is checked against the list's end but
// not the panel's, so a caller that wants only rows on screen asks palette_row_visible first, as
// shown_entry does.
std::optional<Rect> palette_row_rect(const PaletteState& state, std::size_t n, const Rect& panel) {
  const auto first = static_cast<std::size_t>(state.first_visible);
  if (first >= list_row_count(state) || n >= list_row_count(state) - first) return std::nullopt;
  const bool rail = state.initialised && rail_shown(state);
  float y = panel.y + kPaletteListTop;
  for (std::size_t i = 0; i < n; ++i) y += palette_row_height(state, first + i);
  const float x = panel.x + 8 + (rail ? rail_width(state) : 0);
  const float w = std::max(panel.width - 16 - (rail ? rail_width(state) : 0), 0.0F);
  return Rect{x, y, w, palette_row_height(state, first + n)};
}

std::pair<float, float> palette_query_field_span(const Rect& panel) {
  return {panel.x + 46, std::max(panel.width - 98, 0.0F)};
}

float rail_footer_height() {
  const float l = text::ui_line_height();
  return l + 14 + text::ui_font_size() + (available_version() ? l : 0);
}

float rail_rows_height(float panel_height) {
  return std::max(panel_height - kPaletteHeaderHeight - 8 - rail_footer_height(), 0.0F);
}

std::size_t rail_rows_fit(const PaletteState& state, std::uint32_t window_width, std::uint32_t window_height) {
  const float rows_height = rail_rows_height(palette_rect(state, window_width, window_height).height);
  // One row counts even without room for it, but never more rows than categories. A panel of 508
  // with a 50 px footer leaves 398, so 9 rows of 40.
  return std::min(state.categories.size(), std::max<std::size_t>(floor_count(rows_height / kRailRowHeight), 1));
}

std::size_t category_list_max_scroll(const PaletteState& state, std::uint32_t window_width,
                                     std::uint32_t window_height) {
  const std::size_t fit = rail_rows_fit(state, window_width, window_height);
  return state.categories.size() > fit ? state.categories.size() - fit : 0;
}

std::size_t rail_scroll(const PaletteState& state, std::uint32_t window_width, std::uint32_t window_height) {
  // The stored offset can outlive a resize or a longer category list, so it is clamped at each
  // read and left unchanged in the state.
  return std::min<std::size_t>(state.rail_scroll, category_list_max_scroll(state, window_width, window_height));
}

std::pair<std::size_t, std::size_t> rail_visible_range(const PaletteState& state, std::uint32_t window_width,
                                                       std::uint32_t window_height) {
  const std::size_t first = rail_scroll(state, window_width, window_height);
  return {first, std::min(first + rail_rows_fit(state, window_width, window_height), state.categories.size())};
}

bool scroll_category_rail(PaletteState& state, std::int64_t n, std::uint32_t window_width,
                          std::uint32_t window_height) {
  const auto max = static_cast<std::int64_t>(category_list_max_scroll(state, window_width, window_height));
  const auto now = static_cast<std::int64_t>(rail_scroll(state, window_width, window_height));
  // Limiting the step to one more than the range still reaches either end and keeps now + step
  // from overflowing for a huge n. With max 5 and now 3, n = 100 becomes 6, and the sum 9 is
  // clamped to 5.
  const std::int64_t step = std::clamp<std::int64_t>(n, -max - 1, max + 1);
  const auto next = static_cast<std::uint64_t>(std::clamp<std::int64_t>(now + step, 0, max));
  if (next == state.rail_scroll) return false;
  state.rail_scroll = next;
  return true;
}

std::optional<PaletteScrollbar> rail_scrollbar_rect(const PaletteState& state, std::uint32_t window_width,
                                                    std::uint32_t window_height) {
  const std::size_t n = state.categories.size();
  const std::size_t r = rail_rows_fit(state, window_width, window_height);
  if (r == 0 || r >= n) return std::nullopt;
  const Rect p = palette_rect(state, window_width, window_height);
  const float t = std::min(rail_rows_height(p.height), kRailRowHeight * static_cast<float>(r));
  const float thumb = std::min(std::max(static_cast<float>(r) / static_cast<float>(n) * t, kMinThumb), t);
  // The early return guarantees n > r, and n - r is the largest scroll, so the fraction needs no
  // cap. With 12 categories, 9 shown and a scroll of 1, the thumb sits a third of the way along
  // its travel.
  const float fraction = static_cast<float>(rail_scroll(state, window_width, window_height)) /
                         static_cast<float>(n - r);
  return scrollbar(p.x + rail_width(state) - kScrollbarWidth - 3, p.y + kPaletteListTop, t, thumb, fraction);
}

float rail_width(const PaletteState& state) {
  float widest = 0;
  for (const PaletteCategory& c : state.categories) widest = std::max(widest, text::text_width(c.title));
  return std::clamp(std::ceil(widest) + 53, kRailWidth, kRailWidestWidth);
}

float rail_title_room(const PaletteState& state, bool scrollbar) { return rail_width(state) - (scrollbar ? 53 : 44); }

Rect rail_row_rect(const PaletteState& state, const Rect& panel, std::size_t k, std::size_t scroll) {
  // A category before the scroll offset lands above the list; subtracting the unsigned values
  // directly would wrap. With k = 1 and scroll = 3 the row is 80 px above the first shown one.
  const float offset = k >= scroll ? static_cast<float>(k - scroll) : -static_cast<float>(scroll - k);
  return {panel.x + 8, panel.y + kPaletteListTop + kRailRowHeight * offset, rail_width(state) - 16, kRailRowHeight};
}

RailFooter rail_footer_fits(const PaletteState& state, std::uint32_t window_width, std::uint32_t window_height,
                            float panel_y) {
  const float h = palette_rect(state, window_width, window_height).height;
  const float rows = kRailRowHeight * static_cast<float>(rail_rows_fit(state, window_width, window_height));
  // rail_rows_fit has already set the footer's height aside, so this fails mainly when the panel
  // is too short and its single row was forced.
  return {h - rail_footer_height() >= rows + kPaletteListTop, panel_y + h - 14 - text::ui_line_height()};
}

std::optional<float> update_link_line(const PaletteState& state, std::uint32_t window_width,
                                      std::uint32_t window_height, float panel_y) {
  if (!available_version() || !rail_footer_fits(state, window_width, window_height, panel_y).fits) {
    return std::nullopt;
  }
  const float h = palette_rect(state, window_width, window_height).height;
  return panel_y + h - 14 - 2 * text::ui_line_height();
}

std::optional<Rect> update_link_rect(const PaletteState& state, std::uint32_t window_width,
                                     std::uint32_t window_height, float panel_x, float panel_y) {
  const auto baseline = update_link_line(state, window_width, window_height, panel_y);
  if (!baseline) return std::nullopt;
  const float l = text::ui_line_height();
  // Puts 64% of the line above the baseline and 36% below. The width is that of a row in the
  // narrowest rail, 148 - 16, even when the rail is wider.
  return Rect{panel_x + 8, *baseline - 0.64F * l, 132, l};
}

std::size_t wrap_step(std::size_t index, std::int64_t n, std::size_t count) {
  if (count == 0) return index;
  const auto c = static_cast<std::int64_t>(count);
  const std::int64_t i = static_cast<std::int64_t>(index % count);
  // n % c stays between -c and c, so a huge n cannot overflow the sum, and the added c lifts a
  // negative remainder. Index 0 with n = -1 and count 5 gives -1, then 4.
  return static_cast<std::size_t>(((i + n % c) % c + c) % c);
}

void cycle_index(std::size_t& index, std::int64_t step, std::size_t count) { index = wrap_step(index, step, count); }

}  // namespace quorin::ui
