#pragma once

#include <cstdint>
#include <string_view>

#include "ui/overlays/palette/palette_paint.h"

namespace quorin::ui {

// The Custom Commands page inside the panel: its header and filter box,
// the cards, the rows of its view, and while a row is dragged the faint
// dragged row and its one drop marker.
void draw_commands_page(const PaletteState& state, const PalettePainter& painter, const Rect& panel,
                        std::uint32_t window_width, std::uint32_t window_height);

// The keys of the page's switches among the palette's eased switches: a
// command's enabled switch by its id, and the editor's two switches.
std::uint64_t command_enabled_switch_key(std::string_view id);
std::uint64_t command_option_switch_key(std::uint8_t slot);

}  // namespace quorin::ui
