/*
 * Joins the palette, three of the small menus, the context menu and the pointer's drag capture
 * into one answer, without changing any state.
 */
#include "ui/window/state/overlay_or_capture.h"

#include "ui/kit/input/drag_capture.h"
#include "ui/overlays/menus/small_menus.h"
#include "ui/window/state/palette_shown.h"

namespace quorin::ui {

bool overlay_or_capture_active(const UiState& ui) {
  const SmallMenus& menus = ui.small_menus;
  return palette_shown(ui) || menus.main.open || menus.drop_confirm.open || menus.text_area.open ||
         ui.context_menu.open || capture_active(ui.pointer.capture);
}

}  // namespace quorin::ui
