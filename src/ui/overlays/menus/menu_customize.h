#pragma once

// The user's customisation applied to a menu: saved order, hidden items,
// accelerator letters and the search key with its hint.

#include <optional>
#include <string_view>
#include <vector>

#include "ui/overlays/menus/context_menu.h"

namespace quorin::text {
class FontContext;
}

namespace quorin::ui {

// The identity an item's order, hidden flag and key are saved under: its
// explicit identity, else its action id, else its plain text.
std::string_view menu_customization_key(const MenuItem& item);

// Remembers the entries of a menu just built (before its customisation):
// their identities join the kind's saved order, so the settings page lists
// them, and their labels are kept for the page to show. A change of the
// saved order marks the settings to be saved.
void remember_menu_entries(const std::vector<MenuItem>& items, MenuKind kind);

// The built root items of a menu of `kind`, customised: saved order,
// hidden items removed, separators tidied, then accelerator letters.
void customize_menu_items(std::vector<MenuItem>& items, MenuKind kind, text::FontContext& fonts);

// Gives each root item its key, in menu order, no key twice; nothing while
// accelerators are off.
void assign_menu_accelerators(std::vector<MenuItem>& items, MenuKind kind, text::FontContext& fonts);

// The key a typed character stands for: A-Z folded to a-z, kept when it is
// a letter, a digit or one of ' , - . / ; = [ ]. With case sensitivity an
// upper-case letter stands for nothing.
std::optional<char32_t> key_matches_accelerator(char32_t c, bool case_sensitive);

// The menu's search key: none while accelerators are off or the menu has
// no kind.
std::optional<char32_t> menu_search_key(const ContextMenu& menu);
// Reshapes "Press {key} to search" for the menu's search key (none
// without one).
void update_search_hint(ContextMenu& menu, text::FontContext& fonts);

}  // namespace quorin::ui
