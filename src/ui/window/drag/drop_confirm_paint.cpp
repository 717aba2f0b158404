/*
 * Paints the drop confirmation menu by testing the current pointer position against it on each
 * call, so the highlighted row follows from ui.pointer_x and ui.pointer_y and no hover state is
 * kept here.
 */
#include "ui/window/drag/drop_confirm_paint.h"

#include "ui/overlays/menus/small_menu_paint.h"
#include "ui/overlays/menus/small_menus.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

void draw_drop_confirm_menu(const UiState& ui, const OverlayCanvas& canvas) {
  const SmallMenu& menu = ui.small_menus.drop_confirm;
  const SmallMenuHit hit = drop_menu_hit(menu, canvas.width, canvas.height, static_cast<float>(ui.pointer_x),
                                         static_cast<float>(ui.pointer_y));
  SmallMenuMarks marks;
  if (hit.kind == SmallMenuHit::Kind::Item) marks.highlighted = hit.row;
  draw_point_menu(menu, drop_confirm_menu_rect(menu, canvas.width, canvas.height), marks, canvas);
}

}  // namespace quorin::ui
