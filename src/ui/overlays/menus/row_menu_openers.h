#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "i18n/text_lookup.h"
#include "store/menus/menu_kind.h"
#include "text/font_context.h"
#include "ui/chrome/sidebar/row_menus.h"
#include "ui/chrome/sidebar/sidebar.h"

namespace quorin::ui {

// One possible entry of a sidebar menu: its action, its item id for the
// user's order, hidden list and letters, and its label.
struct SidebarMenuCandidate {
  std::uint8_t action = 0;
  std::string_view key{};
  i18n::TextId label{};
};

// The candidates in the user's order for the menu kind, hidden ones left
// out, each with its accelerator letter unless an earlier entry took it
// (none while letters are off).
std::vector<SidebarMenuEntry> customized_sidebar_entries(text::FontContext& fonts, store::MenuKind kind,
                                                         std::span<const SidebarMenuCandidate> candidates);

// Every entry a sidebar menu of `kind` can offer, in its built-in order
// (the tag, row-of-layouts and bookmark-folder menus); empty for other kinds.
std::vector<SidebarMenuCandidate> fixed_sidebar_menu_entries(store::MenuKind kind);

// Each opener closes every editor and pop-up of the sidebar first; false
// (nothing opened) for a row that is not of its kind.
bool open_layout_row_menu(Sidebar& s, std::size_t row, text::FontContext& fonts);
bool open_layout_section_menu(Sidebar& s, text::FontContext& fonts);
bool open_bookmark_folder_menu(Sidebar& s, std::size_t row, text::FontContext& fonts);
bool open_tag_menu(Sidebar& s, std::size_t row, text::FontContext& fonts);

}  // namespace quorin::ui
