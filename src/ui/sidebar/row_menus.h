#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "i18n/text_lookup.h"
#include "store/menus/menu_kind.h"
#include "text/font_context.h"
#include "ui/sidebar/sidebar.h"

namespace quorin::ui {

enum class LayoutMenuAction : std::uint8_t {
  SaveCurrentAs = 0,
  NewBlank = 1,
  NewFromTemplate = 2,
  Load = 3,
  Reload = 4,
  SaveInto = 5,
  Duplicate = 6,
  Rename = 7,
  Lock = 8,
  Delete = 9,
};

enum class BookmarkFolderAction : std::uint8_t { NewSubfolder = 0, Rename = 1, Delete = 2 };

enum class TagMenuAction : std::uint8_t { NewChild = 0, Rename = 1, Recolor = 2, Delete = 3 };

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

// Each opener closes every editor and pop-up of the sidebar first; false
// (nothing opened) for a row that is not of its kind.
bool open_layout_row_menu(Sidebar& s, std::size_t row, text::FontContext& fonts);
bool open_layout_section_menu(Sidebar& s, text::FontContext& fonts);
bool open_bookmark_folder_menu(Sidebar& s, std::size_t row, text::FontContext& fonts);
bool open_tag_menu(Sidebar& s, std::size_t row, text::FontContext& fonts);

// Each closes its pop-up; true when it was open.
bool close_layout_menu(Sidebar& s);
bool close_bookmark_folder_menu(Sidebar& s);

// The entry of the open Layouts row menu is one a locked layout refuses
// (save into it, delete it).
bool layout_menu_entry_locked(const Sidebar& s, std::size_t entry);

// The entries of the open tag, Layouts row or bookmark-folder menu (none
// for no menu or the Layouts section menu, which cannot be reordered).
std::optional<std::size_t> popup_entry_count(const Sidebar& s);

}  // namespace quorin::ui
