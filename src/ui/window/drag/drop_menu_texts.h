#pragma once

#include "text/font_context.h"
#include "ui/overlays/menus/small_menus.h"

namespace quorin::ui {

// Shapes both lists of the window's drop confirmation menu ("Copy here",
// "Move here", "Cancel"; "Save here", "Cancel").
void shape_drop_menu(SmallMenu& menu, text::FontContext& fonts);

}  // namespace quorin::ui
