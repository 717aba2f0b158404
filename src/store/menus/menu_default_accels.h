#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "store/menus/menu_kind.h"

namespace quorin::store {

// The identity that carries a menu's search key: byte 0x01, then "search".
inline constexpr std::string_view kMenuSearchIdentity = "\x01search";

// One built-in accelerator of a menu kind.
struct DefaultMenuAccel {
  std::string_view identity;
  char32_t key;
};

// The kind's built-in accelerators of its own items (the search identity
// included); system item labels are looked up separately.
std::span<const DefaultMenuAccel> default_menu_accels(MenuKind kind);

// The built-in key of the system item with this exact label in the kind's
// label table; none for a label it does not list.
std::optional<char32_t> label_default_accel(MenuKind kind, std::string_view label);

// The built-in key of an identity: its own-item default, else its label's.
std::optional<char32_t> default_menu_accel(MenuKind kind, std::string_view identity);

// Every identity (own items and system labels) whose built-in key is `key`.
std::vector<std::string_view> identities_defaulting_to(MenuKind kind, char32_t key);

}  // namespace quorin::store
