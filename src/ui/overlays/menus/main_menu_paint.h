#pragma once

#include <cstdint>

#include "gpu/draw_list.h"
#include "store/themes/theme_palette.h"
#include "ui/overlays/menus/small_menus.h"

namespace quorin::ui {

// The main menu while it is open or fading, below its button in the top
// band; the row under the pointer (px, py) shows hovered. `row_height` is
// the quick bar's first-row height; `pixel_size` the UI font's.
void draw_main_menu(gpu::DrawList& list, const store::ThemePalette& p, const SmallMenu& menu, float row_height,
                    std::uint16_t pixel_size, float px, float py);

}  // namespace quorin::ui
