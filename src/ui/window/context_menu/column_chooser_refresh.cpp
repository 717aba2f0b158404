/*
 * Rebuilds the column items from the window's current columns and updates the open menu in place,
 * for its source pane.
 */
#include "ui/window/context_menu/column_chooser_refresh.h"

#include "ui/overlays/menus/context_click_menus.h"
#include "ui/views/details/column_chooser.h"

namespace quorin::ui {

void refresh_open_column_chooser(UiState& ui) {
  ContextMenu& menu = ui.context_menu;
  if (!menu.open || !menu.source_pane) return;
  refresh_column_items(menu.items, column_menu_items(ui.window_columns, ui.pane_root, *menu.source_pane));
}

}  // namespace quorin::ui
