#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorin::store {

// The settings pages that can be reset to their defaults, by page id: the
// three vim key tables (0, 1, 2 by scope), the shortcuts page (3), the menu
// order page (5), the appearance page (6), the view levels page (7) and the
// columns page (8). A page key names a page in the activity log.
std::optional<std::uint8_t> settings_page_by_key(std::string_view key);
// The key of a page id; none for an id that is no such page.
std::optional<std::string_view> settings_page_key(std::uint8_t page);

// The page's title in the UI language ("Vim Keys · Sidebar", "Appearance");
// empty for an id that is no such page.
std::string settings_page_title(std::uint8_t page);

// What a page reset's activity entry says: "Defaults restored: {page}" with
// the title of the page the key names, or the generic text for a key that
// names no page.
std::string settings_reset_text(std::string_view key);

}  // namespace quorin::store
