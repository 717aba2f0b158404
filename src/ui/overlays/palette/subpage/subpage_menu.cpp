/*
 * Ties a sub-page's drop-down to the row that opened it. Placement first asks whether the menu's
 * row shows whole, then derives that row's button and hands it to dropdown_rect. The placed
 * rectangle and the menu's own state are combined into a paint record, which draw_subpage_menu
 * completes with the canvas's values before drawing.
 */
#include "ui/overlays/palette/subpage/subpage_menu.h"

#include <algorithm>

#include "ui/overlays/palette/subpage/subpage_menu_paint.h"
#include "ui/overlays/palette/popovers/palette_popup.h"

namespace quorin::ui {

Rect subpage_row_button(const Rect& row, float width) {
  // A row 60 high counts as 40, so the button starts (40 - 22) / 2 = 9 px below its top; a row 30
  // high gives 4 px.
  return Rect{row.x + row.width - 14 - width, row.y + (std::min(row.height, 40.0F) - 22) / 2, width, 22};
}

std::optional<PopupPlacement> subpage_menu_placement(const SubpageRows& list, const SubpageMenu& menu,
                                                     const SubpageMenuShape& shape, const Rect& panel,
                                                     float window_height) {
  const auto row = subpage_row_on_screen(list, menu.row, shape.room, panel);
  if (!row) return std::nullopt;
  // The list is never narrower than its button: a button of 120 with a least width of 90 gives
  // 120.
  return dropdown_rect(subpage_row_button(*row, shape.button_width), std::max(shape.button_width, shape.min_width),
                       shape.height, window_height);
}

bool highlight_menu_entry(std::optional<SubpageMenu>& menu, std::uint64_t entry) {
  // A closed menu gives false too, like an entry that is already highlighted.
  if (!menu || menu->highlighted == entry) return false;
  menu->highlighted = static_cast<std::size_t>(entry);
  return true;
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

std::optional<PopupPlacement> subpage_menu_place(const SubpageRows& list, const SubpageMenu& menu, float room,
                                                 const Rect& panel, SubpageMenuSize size, float window_height) {
  const auto row = subpage_row_on_screen(list, menu.row, room, panel);
  if (!row) return std::nullopt;
  return dropdown_rect(subpage_row_button(*row, size.button_width), std::max(size.button_width, size.min_width),
                       size.height, window_height);
}

void draw_subpage_menu(const PopoverCanvas& canvas, std::span<const text::TextLayout> labels, ChoicePopupPaint paint) {
  // The record is taken by value, so filling in these three leaves the caller's copy unchanged.
  paint.y_offset = canvas.slide;
  paint.alpha = canvas.alpha;
  paint.pixel_size = canvas.canvas.pixel_size;
  draw_choice_popup(canvas.canvas.list(), labels, labels.size(), paint);
}

}  // namespace quorin::ui
