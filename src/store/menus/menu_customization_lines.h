#pragma once

// The three menu runs of config.ini, each with its comment and written only
// when some menu has entries of its kind: `menu_order_<menu>` lines (line
// order is display order), `menu_hidden_<menu>` lines, and
// `menu_accel_<menu>` lines of "key|item" with the key "none" for an item
// given no key on purpose. Item identities are escaped.

#include <string>
#include <string_view>

#include "store/menus/menu_customization.h"

namespace quorin::store {

// Takes one line when `key` is a menu order, hidden or accelerator key
// (returning true); a value it cannot use adds nothing.
bool read_menu_customization_line(MenuCustomization& menus, std::string_view key, std::string_view value);

// The order, hidden and accelerator runs, in that order.
std::string menu_customization_sections(const MenuCustomization& menus);

}  // namespace quorin::store
