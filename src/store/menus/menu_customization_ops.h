#pragma once

// The operations on one menu kind's customisation. Each works on a
// `CustomizedMenu` value and reports whether it changed it; the shared
// record is changed through `update_customized_menu`, which counts the
// change.

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "store/menus/menu_customization.h"

namespace quorin::store {

// For identities in menu order: position i of the result is the position
// whose item shows i-th. Saved items take, in saved order, the slots saved
// items occupy; the others keep their place.
std::vector<std::size_t> menu_order_permutation(const CustomizedMenu& menu, std::span<const std::string> identities);

bool menu_item_hidden(const CustomizedMenu& menu, std::string_view identity);

// The key of the first explicit setting for the identity (which may be an
// explicit none), else the built-in default.
std::optional<char32_t> menu_item_accel(const CustomizedMenu& menu, MenuKind kind, std::string_view identity);

// Gives the identity this key; setting its default drops the explicit
// entries instead of storing the default.
bool set_menu_item_accel(CustomizedMenu& menu, MenuKind kind, std::string_view identity, std::optional<char32_t> key);

// The settings page's assignment: the key is normalised, and every other
// item holding it (explicitly or by default) is given an explicit none.
bool assign_menu_item_accel(CustomizedMenu& menu, MenuKind kind, std::string_view identity,
                            std::optional<char32_t> key);

// Saves the order of the identities a menu shows: the saved slots of the
// shown identities (new ones appended) receive them in the new order;
// identities the menu does not show keep their slots.
bool save_menu_order(CustomizedMenu& menu, std::span<const std::string> shown);

// Most entries `order` takes; newly seen identities stop being added there.
inline constexpr std::size_t kMenuOrderCap = 256;

// Folds the identities of a menu just built into the saved record: a
// template takes over the order slot, hidden flag and key of the labels it
// covers; identities not seen before join the order after the last known
// one before them.
bool merge_menu_identities(CustomizedMenu& menu, std::span<const std::string> identities);

// The saved template that fits `label` best; none when none fits.
std::optional<std::string> template_for_label(const CustomizedMenu& menu, std::string_view label);

// Records the system item labels a menu just received under their
// templates: separators (empty labels) and labels the page already knows
// (`same_item`) are skipped. A change marks the settings to be saved.
bool record_system_item_identities(MenuKind kind, std::span<const std::string> labels,
                                   std::span<const std::string> known_labels, std::span<const std::string> fillers,
                                   const std::function<bool(std::string_view, std::string_view)>& same_item);

}  // namespace quorin::store
