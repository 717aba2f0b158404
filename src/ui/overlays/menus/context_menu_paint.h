#pragma once

#include <cstdint>
#include <functional>

#include "fs/listing/icon_key.h"
#include "gpu/color.h"
#include "gpu/draw_list.h"
#include "store/themes/theme_palette.h"
#include "ui/overlays/menus/context_menu.h"
#include "ui/kit/overlay/overlay_canvas.h"

namespace quorin::ui {

// Draws a 16 x 16 item icon with its top-left corner at (x, y); the icon
// atlas lives with the renderer, so the frame composer passes it in.
using MenuIconDrawer = std::function<void(gpu::DrawList&, const fs::IconKey&, float x, float y, float alpha)>;

// What a row's lead needs besides the row: the theme, the UI font size the
// check mark is drawn at, and the icon drawer (may be empty: icons keep
// their room but are not drawn).
struct MenuLeadStyle {
  const store::ThemePalette& palette;
  float ui_font_size = 14.0F;
  const MenuIconDrawer& draw_icon;
};

// The check mark, tag dot and icon of a row at (x, y, h); returns the x at
// which the label starts.
float draw_menu_row_marks(gpu::DrawList& list, const MenuItem& item, float x, float y, float h, bool is_root,
                          gpu::Color label_color, float alpha, const MenuLeadStyle& style);

// Every panel of an open (or still fading) menu in the overlay layer, root
// first, then the copy of a root row being dragged.
void draw_context_menu(const ContextMenu& menu, const OverlayCanvas& canvas, const MenuIconDrawer& draw_icon);

}  // namespace quorin::ui
