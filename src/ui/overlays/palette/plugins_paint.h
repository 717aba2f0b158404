#pragma once

#include <cstdint>
#include <optional>

#include "ui/overlays/palette/palette_paint.h"
#include "ui/overlays/palette/palette_popup.h"

namespace quorin::ui {

// The preview plug-ins page inside the panel: its header with the two
// buttons, the cards and the rows. Its action menu floats above the
// palette with the other pop-overs.
void draw_plugins_page(const PaletteState& state, const PalettePainter& painter, const Rect& panel,
                       std::uint32_t window_width, std::uint32_t window_height);

// How the open action menu is painted: its place, opening, highlight and
// the entry naming the plug-in's state; none while it is closed or its row
// is off screen. The slide, opacity and text size are the caller's.
std::optional<ChoicePopupPaint> plugin_menu_paint(const PaletteState& state, const Rect& panel,
                                                  std::uint32_t window_height);

}  // namespace quorin::ui
