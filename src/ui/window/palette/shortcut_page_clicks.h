#pragma once

#include "ui/window/palette/palette_clicks.h"

namespace quorin::ui {

struct UiState;

// Opens the page with the action's row (when given) selected, scrolled to
// and flashed; the query is emptied.
void open_shortcuts_page_at(PaletteState& state, std::optional<std::uint8_t> action);
// "Reset All": every binding back to its default, recorded as a page reset
// that Undo gives back; nothing is recorded when nothing changed.
void reset_all_shortcuts(PaletteState& state);

// A press on an element of the keyboard shortcuts page; false when the
// element is not the page's.
bool shortcut_page_click(UiState& ui, const PaletteClick& click, PaletteServices& services);

}  // namespace quorin::ui
