#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/views/details/column_chooser.h"
#include "ui/overlays/menus/context_menu.h"

namespace quorin::text {
class FontContext;
}

namespace quorin::ui {

// The item lists of the menus a secondary click opens outside the file
// views. Each menu but the terminal's starts with its title, an inert item.

// The close items of a tab menu for tab `index` of `count`, in the order
// that `TabCloseKind` numbers them: this tab, the others, those to the left,
// those to the right; an item is enabled only when it has a tab to close.
std::vector<MenuItem> tab_close_items(text::FontContext& fonts, std::size_t index, std::size_t count);
// The close kind an item id of `tab_close_items` stands for.
std::optional<std::uint8_t> tab_close_kind(std::string_view id);

enum class TabMenuKind : std::uint8_t { folder, terminal, sidebar_section };

struct TabMenuFacts {
  std::string title;
  TabMenuKind kind = TabMenuKind::folder;
  std::size_t index = 0;
  std::size_t count = 1;
  bool bookmarked = false;  // a folder tab whose location is bookmarked
  std::vector<std::string> shells{};  // a terminal tab's: the shells offered, by name
};
std::vector<MenuItem> tab_menu_items(text::FontContext& fonts, const TabMenuFacts& facts);

// The menu of one action or favourite of the quick bar, and of the rest of
// its band.
std::vector<MenuItem> quick_bar_item_menu_items(text::FontContext& fonts, std::string_view label);
std::vector<MenuItem> quick_bar_menu_items(text::FontContext& fonts);

// The terminal area's menu; it has no title.
std::vector<MenuItem> terminal_menu_items(text::FontContext& fonts, bool has_selection);

// The details header's column chooser: the locked name column, one item per
// column of the pane's set, and the fit-to-window item.
std::vector<MenuItem> column_chooser_menu_items(text::FontContext& fonts, std::span<const ColumnChooserItem> columns);

// Sets the check marks, enabled states and hints of a chooser's column
// items anew, as the chooser stays open while columns are toggled.
void refresh_column_items(std::vector<MenuItem>& items, std::span<const ColumnChooserItem> columns);

// Drops the items whose action ids `available` refuses, and the separators
// that leaves doubled or trailing. Titles and value items (no id) stay.
void keep_menu_items(std::vector<MenuItem>& items, bool (*available)(std::string_view id));

}  // namespace quorin::ui
