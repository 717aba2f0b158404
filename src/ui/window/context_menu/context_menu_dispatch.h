#pragma once

#include <string_view>

#include "ui/overlays/menus/context_menu.h"
#include "ui/window/state/window_host.h"

namespace quorin::ui {

// Carries out what activating a menu item yielded, closing the menu first
// (a submenu that opened leaves it open). True when the window changed and
// is to be drawn again.
bool run_menu_action(const WindowContext& w, const MenuAction& action);

// Whether an own item with this action id can be carried out here; the file
// menus leave out the items that cannot.
bool menu_command_available(std::string_view id);
// Whether view-setting rows of this kind can be carried out here.
bool menu_view_setting_available(std::uint8_t kind);

}  // namespace quorin::ui
