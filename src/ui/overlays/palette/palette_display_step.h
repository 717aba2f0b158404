#pragma once

#include <cstdint>

#include "text/font_context.h"
#include "ui/overlays/palette/palette_state.h"

namespace quorin::ui {

// Once a frame while the palette is open: the frame-rate choices are shaped
// again when the window's display refresh rate (Hz, 0 unknown) changed, and
// the settings are rebuilt when the list disagrees with whether the current
// display has its own UI scale (its reset row shows exactly then).
void follow_palette_display(PaletteState& state, text::FontContext& fonts, std::uint32_t display_hz);

// Whether the settings list holds the row that resets the display's own
// UI scale.
bool lists_display_scale_reset(const PaletteState& state);

}  // namespace quorin::ui
