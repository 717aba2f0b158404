#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "text/text_layout.h"
#include "ui/overlays/palette/pages/page_input.h"

#include "text/text_layout.h"
#include "ui/overlays/palette/pages/page_input.h"
#include "ui/overlays/palette/popovers/palette_popup.h"
#include "ui/overlays/palette/subpage/subpage_menu.h"
#include "ui/overlays/palette/subpage/subpage_rows.h"

namespace quorin::ui {

// How a row's drop-down opens: its height and least width, the width of
// the rows' buttons, and the room the list's rows have.
struct SubpageMenuShape {
  float height = 0;
  float min_width = 0;
  float button_width = 0;
  float room = 0;
};
// Where the open drop-down lies: under (or over) its row's button while
// that row shows whole; none else.
std::optional<PopupPlacement> subpage_menu_placement(const SubpageRows& list, const SubpageMenu& menu,
                                                     const SubpageMenuShape& shape, const Rect& panel,
                                                     float window_height);
// How such a menu is painted at its place, marking the entry `current`.
// The slide, opacity and text size are the caller's.
ChoicePopupPaint subpage_menu_paint(const PopupPlacement& placed, const SubpageMenu& menu, std::size_t current);
// Where such a menu opens: under its row's button (`button_width` wide,
// the list at least `min_width` wide and `height` high) while that row
// shows whole in the rows' room, flipped above it near the window's bottom.
struct SubpageMenuSize {
  float button_width = 0;
  float min_width = 0;
  float height = 0;
};
std::optional<PopupPlacement> subpage_menu_place(const SubpageRows& list, const SubpageMenu& menu, float room,
                                                 const Rect& panel, SubpageMenuSize size, float window_height);
// Paints such a menu with its labels over the panel, sliding and fading
// with the palette.
void draw_subpage_menu(const PopoverCanvas& canvas, std::span<const text::TextLayout> labels, ChoicePopupPaint paint);

}  // namespace quorin::ui
