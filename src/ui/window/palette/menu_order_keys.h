#pragma once

#include <cstdint>
#include <optional>

#include "platform/window/key_input.h"
#include "text/font_context.h"
#include "ui/overlays/palette/palette_state.h"
#include "ui/window/palette/shortcut_capture.h"

namespace quorin::ui {

// The Context Menu Order page's keys (the page is open). While a key is
// being typed for a row: Escape stops, Backspace or Delete clears the
// row's key, a typed character becomes it. Otherwise Alt+Up and Alt+Down
// move the selected entry within its menu's shown entries, Up and Down
// select the entry above or below, Escape closes the page with its filter
// emptied, other keys edit the filter.
PageKey menu_order_page_key(PaletteState& state, const platform::KeyInput& key, std::uint32_t modifiers,
                            text::FontContext& fonts);

// Ends the page's key capture and stores `key` (none clears it) for the
// captured row: an entry's key in its menu, the search box's in the file
// and the background menu alike. False when the page is closed or was not
// capturing.
bool store_captured_menu_accel(PaletteState& state, std::optional<char32_t> key, text::FontContext& fonts);

// Moves an entry row one place up (-1) or down (+1) among its menu's
// shown entries and selects it where it went; false when it cannot move.
bool step_menu_entry(PaletteState& state, std::size_t row, int direction, text::FontContext& fonts);

// The page built again with the filter line's text.
void rebuild_menu_order_page(PaletteState& state, text::FontContext& fonts);

}  // namespace quorin::ui
