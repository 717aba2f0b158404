/*
 * Replaces both item lists of the menu with the result of one drop_menu_items call.
 */
#include "ui/window/drag/drop_menu_texts.h"

#include <utility>

namespace quorin::ui {

void shape_drop_menu(SmallMenu& menu, text::FontContext& fonts) {
  SmallMenuLists lists = drop_menu_items(fonts);
  menu.items = std::move(lists.first);
  menu.second_items = std::move(lists.second);
}

}  // namespace quorin::ui
