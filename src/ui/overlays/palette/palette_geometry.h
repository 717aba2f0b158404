#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

#include "ui/overlays/palette/palette_state.h"
#include "ui/overlays/palette/pages/page_input.h"
#include "ui/overlays/palette/catalogue/settings_key.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// The overlay's layout, recomputed from the window size, the palette and
// the UI font metrics wherever it is needed, so that what is drawn and what
// the pointer hits always agree. Window pixels; rectangles include their
// edges unless a function says otherwise.

inline constexpr float kPaletteHeaderHeight = 52;
inline constexpr float kPaletteListTop = 60;  // below the panel's top
inline constexpr float kRailWidth = 148;  // the rail's width for short titles
inline constexpr float kRailWidestWidth = 220;
inline constexpr float kRailRowHeight = 40;
inline constexpr float kScrollbarWidth = 6;

Rect palette_rect(const PaletteState& state, std::uint32_t window_width, std::uint32_t window_height);
// The room the list rows have inside a panel (never negative).
float palette_list_room(const Rect& panel);

// Rows shown from the first visible row on.
std::size_t palette_visible_rows(const PaletteState& state, std::uint32_t window_width, std::uint32_t window_height);
// How many rows from a first one fit a room: their summed heights stay
// within it (path rows 28 px each).
std::size_t palette_rows_within(const PaletteState& state, std::size_t first, float room);

// The list the palette shows and scrolls (a ShownList): the open
// sub-page's, the Appearance page's font list, or the main list.
std::optional<ShownList> shown_list_info(const PaletteState& state, std::uint32_t window_width,
                                         std::uint32_t window_height);
// The main list's largest first row from which the rows to its end fit the
// room whole (its last row always shows, however tall).
std::size_t main_list_max_scroll(const PaletteState& state, float room);
std::size_t list_max_scroll(const PaletteState& state, std::uint32_t window_width, std::uint32_t window_height);
void set_list_scroll(PaletteState& state, std::size_t row);

// A scrollbar: its 6-px track and the thumb on it.
struct PaletteScrollbar {
  Rect track;
  Rect thumb;
};
std::optional<PaletteScrollbar> list_scrollbar_rect(const PaletteState& state, std::uint32_t window_width,
                                                    std::uint32_t window_height);

// The list position of the first shown row naming a settings entry.
std::optional<std::size_t> palette_row_of_entry(const PaletteState& state, SettingsKey key);
// The index among the visible rows of a list position shown now.
std::optional<std::size_t> palette_row_visible(const PaletteState& state, std::size_t position,
                                               std::uint32_t window_width, std::uint32_t window_height);
// The n-th visible row's rectangle (its position is the first visible row
// + n); none past the list.
std::optional<Rect> palette_row_rect(const PaletteState& state, std::size_t n, const Rect& panel);
// The query field's x and width in the header.
std::pair<float, float> palette_query_field_span(const Rect& panel);

// The category rail.
float rail_footer_height();
float rail_rows_height(float panel_height);
std::size_t rail_rows_fit(const PaletteState& state, std::uint32_t window_width, std::uint32_t window_height);
std::size_t category_list_max_scroll(const PaletteState& state, std::uint32_t window_width,
                                     std::uint32_t window_height);
std::size_t rail_scroll(const PaletteState& state, std::uint32_t window_width, std::uint32_t window_height);
// [first, end) of the categories the rail shows.
std::pair<std::size_t, std::size_t> rail_visible_range(const PaletteState& state, std::uint32_t window_width,
                                                       std::uint32_t window_height);
// Scrolls the rail by n rows, kept within its range; true when it moved.
bool scroll_category_rail(PaletteState& state, std::int64_t n, std::uint32_t window_width,
                          std::uint32_t window_height);
std::optional<PaletteScrollbar> rail_scrollbar_rect(const PaletteState& state, std::uint32_t window_width,
                                                    std::uint32_t window_height);
// The category rail is as wide as its longest title needs (22 px before a
// title, 31 after it for the row's edge and the scrollbar), at least
// `kRailWidth` and at most `kRailWidestWidth`: a title is cut only in a
// language whose titles are longer still.
float rail_width(const PaletteState& state);
// The room a category title has, less the scrollbar's when it shows.
float rail_title_room(const PaletteState& state, bool scrollbar);
// The row of category k (the painter fills it 2 px inset).
Rect rail_row_rect(const PaletteState& state, const Rect& panel, std::size_t k, std::size_t scroll);
struct RailFooter {
  bool fits = false;
  float line_y = 0;
};
RailFooter rail_footer_fits(const PaletteState& state, std::uint32_t window_width, std::uint32_t window_height,
                            float panel_y);
// The baseline of the update notice while a newer version is known and the
// footer fits.
std::optional<float> update_link_line(const PaletteState& state, std::uint32_t window_width,
                                      std::uint32_t window_height, float panel_y);
std::optional<Rect> update_link_rect(const PaletteState& state, std::uint32_t window_width,
                                     std::uint32_t window_height, float panel_x, float panel_y);

// index + n modulo count, never negative; count 0 leaves the index as it is.
std::size_t wrap_step(std::size_t index, std::int64_t n, std::size_t count);
void cycle_index(std::size_t& index, std::int64_t step, std::size_t count);

}  // namespace quorin::ui
