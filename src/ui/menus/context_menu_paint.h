#pragma once

#include <cstdint>
#include <functional>

#include "fs/listing/icon_key.h"
#include "gpu/color.h"
#include "gpu/draw_list.h"
#include "store/themes/theme_palette.h"
#include "ui/menus/context_menu.h"

namespace quorin::ui {

// Draws a 16 x 16 item icon with its top-left corner at (x, y); the icon
// atlas lives with the renderer, so the frame composer passes it in.
using MenuIconDrawer = std::function<void(gpu::DrawList&, const fs::IconKey&, float x, float y, float alpha)>;

struct MenuPaintContext {
  int window_width = 0;
  int window_height = 0;
  const store::ThemePalette& palette;
  std::uint16_t glyph_size = 14;
  float ui_font_size = 14.0F;
  MenuIconDrawer draw_icon;  // may be empty: icons keep their space but are not drawn
};

// The check mark, tag dot and icon of a row at (x, y, h); returns the x at
// which the label starts.
float draw_menu_row_marks(gpu::DrawList& list, const MenuItem& item, float x, float y, float h, bool is_root,
                          gpu::Color label_color, float alpha, const MenuPaintContext& ctx);

// Paints every panel of an open (or still fading) menu into the overlay
// layer (2).
void draw_context_menu(gpu::FrameLayers& frame, const ContextMenu& menu, const MenuPaintContext& ctx);

}  // namespace quorin::ui
