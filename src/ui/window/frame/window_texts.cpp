/*
 * Fills a window's menus, shared labels and sidebar with shaped texts from one font context, and
 * clears the quick bar's build record in place of shaping it here.
 */
#include "ui/window/drag/drop_menu_texts.h"
#include "ui/window/frame/window_texts.h"

#include "ui/views/shared_labels/shared_labels.h"
#include "ui/overlays/menus/context_menu.h"
#include "ui/overlays/menus/menu_customize.h"
#include "ui/overlays/menus/small_menus.h"
#include "ui/chrome/sidebar/sidebar.h"

namespace quorin::ui {

void shape_all_ui_texts(UiState& ui, text::FontContext& fonts) {
  ui.context_menu.texts = shape_context_menu_texts(fonts);
  update_search_hint(ui.context_menu, fonts);
  shape_shared_labels(ui.shared_labels, fonts);
  ui.small_menus.main.items = main_menu_items(fonts);
  shape_drop_menu(ui.small_menus.drop_confirm, fonts);
  // The bar's labels are shaped at its next refresh.
  ui.quick_bar.built_from.reset();
  // The sidebar must already exist, since it is dereferenced without a test.
  relayout_sidebar_texts(*ui.sidebar, fonts);
}

}  // namespace quorin::ui
