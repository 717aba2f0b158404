/*
 * Computes a row's drop-down button and turns a placed menu into its paint record. The placement
 * decides the rectangle and the opening direction, while the menu supplies progress, scroll and
 * highlight.
 */
#include "ui/overlays/palette/subpage_menu.h"

#include <algorithm>

#include "ui/overlays/palette/subpage_menu_paint.h"

namespace quorin::ui {

Rect subpage_row_button(const Rect& row, float width) {
  // A row 50 high is treated as 40, which puts the button 9 px below its top.
  return Rect{row.x + row.width - 14 - width, row.y + (std::min(row.height, 40.0F) - 22) / 2, width, 22};
}

ChoicePopupPaint subpage_menu_paint(const PopupPlacement& placed, const SubpageMenu& menu, std::size_t current) {
  ChoicePopupPaint paint;
  paint.list = placed.rect;
  paint.progress = menu.progress;
  paint.opening = placed.upward ? PopupOpening::upward : PopupOpening::downward;
  paint.first_visible = menu.first_visible;
  paint.highlighted = menu.highlighted;
  paint.current = current;
  return paint;
}

}  // namespace quorin::ui
