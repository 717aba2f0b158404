#pragma once

#include <cstdint>
#include <optional>

#include "ui/overlays/palette/palette_paint.h"
#include "ui/overlays/palette/palette_popup.h"

namespace quorin::ui {

// The shell extensions page inside the panel: header with "Rescan", the
// filter line, the group cards and the rows. Its mode list floats above
// the palette with the other pop-overs.
void draw_shell_ext_page(const PaletteState& state, const PalettePainter& painter, const Rect& panel,
                         std::uint32_t window_width, std::uint32_t window_height);

// How the open mode list is painted; none while it is closed or its row
// is off screen. The slide, opacity and text size are the caller's.
std::optional<ChoicePopupPaint> shell_ext_menu_paint(const PaletteState& state, const Rect& panel,
                                                     std::uint32_t window_height);

}  // namespace quorin::ui
