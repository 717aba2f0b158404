#pragma once

#include <cstddef>
#include <cstdint>

#include "text/font_context.h"
#include "ui/overlays/palette/palette_state.h"
#include "ui/window/palette/palette_clicks.h"

namespace quorin::ui {

struct UiState;

// The Vim Keys page's opener: the file area's keys, the query emptied.
void register_vim_keys_page_opener();
void open_vim_keys_page(PaletteState& state);
// The page on the file area with the entry that does what the action does
// selected, scrolled to and flashed.
void open_vim_keys_page_at_action(PaletteState& state, std::uint8_t action);
// Shows another scope's keys (tab 0-2); false when it is shown already.
bool switch_vim_scope(PaletteState& state, std::size_t tab);
// "Unbind shortcut" on a chord entry: the shortcut that takes its chord
// lets it go.
void release_vim_chord(PaletteState& state, std::uint8_t chord_entry);
// Up or Down: the selection moves to the next selectable row, wrapping
// round, and the list follows it.
void move_vim_selection(PaletteState& state, std::int64_t n);
// "Reset All": the scope's keys back to their defaults, recorded as a page
// reset that Undo gives back.
void reset_vim_scope_keys(PaletteState& state);

// A press on an element of the page; false when the element is not the
// page's.
bool vim_page_click(UiState& ui, const PaletteClick& click, PaletteServices& services);

}  // namespace quorin::ui
