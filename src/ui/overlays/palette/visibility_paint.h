#pragma once

#include <cstdint>
#include <string_view>

#include "ui/overlays/palette/palette_paint.h"

namespace quorin::ui {

// The Visibility page inside the panel: its header, cards, rows and the
// panel's scrollbar space; its scope drop-down floats above the palette
// with the other pop-overs.
void draw_visibility_page(const PaletteState& state, const PalettePainter& painter, const Rect& panel,
                          std::uint32_t window_width, std::uint32_t window_height);

// The keys of the page's switches among the palette's eased switches.
std::uint64_t visibility_preset_switch_key();
std::uint64_t storage_switch_key(std::string_view location);

}  // namespace quorin::ui
