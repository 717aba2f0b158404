#pragma once

#include <optional>

#include "store/menus/menu_kind.h"
#include "ui/overlays/menus/system_item_list.h"

namespace quorin::ui {

// The system items last read for each context-menu kind, shared by every
// window. Changing how another program's menu entries load empties it, so
// the next menu reads them again. Any thread may call these.
void remember_system_menu_items(store::MenuKind kind, SystemItemList items);
std::optional<SystemItemList> remembered_system_menu_items(store::MenuKind kind);
// Forgets every kind's items.
void clear_system_menu_cache();

}  // namespace quorin::ui
