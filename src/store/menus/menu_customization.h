#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "store/menus/menu_kind.h"

namespace quorin::store {

// An explicit accelerator setting of a menu item: a key, or none for an
// item that has been given no key on purpose.
struct MenuAccel {
  std::string id;
  std::optional<char32_t> key;
  bool operator==(const MenuAccel&) const = default;
};

// What the user changed of one menu: the saved item order (empty for the
// built-in order), the accelerator settings and the items switched off.
// Items are named by their identity texts.
struct CustomizedMenu {
  std::vector<std::string> order;
  std::vector<MenuAccel> accels;
  std::vector<std::string> hidden;
  bool operator==(const CustomizedMenu&) const = default;
};

// The customisation of every MenuKind, indexed by the kind's value.
struct MenuCustomization {
  std::array<CustomizedMenu, kMenuKindCount> menus;
  bool operator==(const MenuCustomization&) const = default;
};

// A key an accelerator may use: A-Z folded to a-z, then a letter, a digit or
// one of ' , - . / ; = [ ]; none for any other character.
std::optional<char32_t> normalize_key_char(char32_t c);

// The process-wide customisation, behind a read-write lock, with a counter
// of its changes.
MenuCustomization menu_customization();
// Replaces the whole value when it differs (counting the change).
bool set_menu_customization(MenuCustomization value);
// A copy of one kind's customisation (empty for `none`), and a change of it
// under the write lock; a change made counts as one revision.
CustomizedMenu customized_menu(MenuKind kind);
bool update_customized_menu(MenuKind kind, const std::function<bool(CustomizedMenu&)>& change);

}  // namespace quorin::store
