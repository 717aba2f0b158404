#pragma once

#include <cstdint>
#include <string_view>

#include "text/font_context.h"
#include "ui/overlays/palette/palette_state.h"

namespace quorin::ui {

// The wheel over the palette: over the category rail it scrolls the rail,
// elsewhere the list shown, by n rows kept within range. True when
// something moved.
bool scroll_palette(PaletteState& state, std::int64_t n, std::uint32_t window_width, std::uint32_t window_height,
                    float pointer_x);
// The wheel over an open choice pop-up: its first shown option moves by n.
bool scroll_choice_popup(PaletteState& state, std::int64_t n, std::uint32_t window_width,
                         std::uint32_t window_height);

// A held scrollbar thumb follows the pointer (its grab offset kept); true
// when the list or rail moved.
bool drag_palette_scrollbar(PaletteState& state, float pointer_y, std::uint32_t window_width,
                            std::uint32_t window_height);

// Keyboard moves of highlights and selections, wrapping round.
void move_choice_highlight(PaletteState& state, std::int64_t n, std::uint32_t window_width,
                           std::uint32_t window_height);

}  // namespace quorin::ui
