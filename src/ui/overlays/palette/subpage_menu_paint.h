#pragma once

#include <cstddef>

#include "ui/overlays/palette/palette_popup.h"
#include "ui/overlays/palette/subpage_menu.h"

namespace quorin::ui {

// How such a menu is painted at its place, marking the entry `current`.
// The slide, opacity and text size are the caller's.
ChoicePopupPaint subpage_menu_paint(const PopupPlacement& placed, const SubpageMenu& menu, std::size_t current);

}  // namespace quorin::ui
