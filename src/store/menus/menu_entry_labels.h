#pragma once

// The labels the file and background menus showed for the entries they
// remembered, so the settings page can name an entry by what the menu says
// rather than by its identity. Kept for the run only: the identities
// themselves are saved with the menu's order.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "store/menus/menu_kind.h"

namespace quorin::store {

// Records (identity, label) pairs of a menu just built; a later label of an
// identity replaces the earlier one.
void remember_menu_entry_labels(MenuKind kind, std::span<const std::pair<std::string, std::string>> entries);
// The last label recorded for the identity; none when the menu has not
// shown it during this run.
std::optional<std::string> remembered_menu_entry_label(MenuKind kind, std::string_view identity);

}  // namespace quorin::store
