#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "ui/overlays/palette/palette_state.h"

namespace quorin::ui {

// Rebuilds the list from the query and the current section: the section's
// rows under an empty query, else the ranked search of every settings row
// and command entry grouped under their section headers.
void filter_palette(PaletteState& state);

// The entry a position of the list shows; none past the list, before the
// palette was first opened and in path mode.
const PaletteEntry* row_entry(const PaletteState& state, std::size_t position);
// The path row a position shows in path mode (a completion while a path is
// typed, else an item of the base folder).
const PathRow* path_row(const PaletteState& state, std::size_t position);
bool is_header_row(const PaletteState& state, std::size_t position);
// The number of rows the current list holds (path mode included).
std::size_t list_row_count(const PaletteState& state);

// The current section's place in the rail; none while searching.
std::optional<std::size_t> current_category_position(const PaletteState& state);
// The rail shows while neither path mode nor a sub-page is up.
bool rail_shown(const PaletteState& state);
// Shows the section of a rail entry from its first row, the query emptied.
void open_palette_section(PaletteState& state, std::size_t position);

// Row heights in the list: 30 a header, 28 a path row, 40 a settings row,
// more for one with a description of several lines.
float palette_row_height(const PaletteState& state, std::size_t position);
// How many rows fit in the list's height from a first row on (every row
// when the height is not known yet).
std::size_t rows_fit_from(const PaletteState& state, std::size_t first);
// The natural height of the settings view: its tallest section, or the
// rail when that is taller, plus the frame.
float palette_content_height(const PaletteState& state);

// Keyboard selection.
void clamp_selection(PaletteState& state);
void move_selection(PaletteState& state, std::int64_t n);
void select_first_or_last(PaletteState& state, bool first);
void scroll_selection_into_view(PaletteState& state);

}  // namespace quorin::ui
