#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/overlays/menus/context_menu.h"

namespace quorin::ui {

// How the selection menu offers hiding its first target.
enum class HideOffer : std::uint8_t {
  submenu,         // the "Hide" submenu of hide rules
  unhide,          // a hide rule of its folder already hides the name
  hide_storage,    // a storage root the storage list shows
  unhide_storage,  // a storage root the storage list hides
};

// What the selection menu needs to know of its targets; the caller looks
// these up in the stores, volumes and archive readers.
struct SelectionMenuFacts {
  std::size_t target_count = 0;
  std::size_t folder_count = 0;
  // Exactly one target, a folder given by an absolute path outside archives.
  bool single_folder_on_disk = false;
  bool bookmarked = false;
  HideOffer hide = HideOffer::submenu;
  std::optional<std::string> first_extension{};  // "." and the extension as written, when there is one
  bool eject = false;                          // the one target is an ejectable storage root
  bool extract = false;                        // the one target is an archive outside archive locations
  std::optional<std::string> archiver{};       // for a RAR file: the archiver's name, none when missing
  bool rar = false;
  std::vector<MenuItem> tag_rows{};
  // The Open With item's source: the targets' shared extension key, none
  // for mixed types.
  std::optional<std::string> open_with_source{};
  // The user's commands that apply to the targets (user_command_items).
  std::vector<MenuItem> user_commands{};
};

// The tab's view as the menu opened: the current choices get check marks.
struct MenuViewSnapshot {
  bool ascending = true;
  std::uint8_t folder_placement = 0;  // 0 mixed, 1 folders first, 2 files first
  std::uint8_t sort_key = 0;          // 0..5: name, date, type, folders, files, size
  std::uint8_t group_key = 0;         // 0..5, as fs::GroupBy
};

struct BackgroundMenuFacts {
  bool has_folder = true;
  std::string folder{};
  bool offer_preview_tab = false;
  std::optional<MenuViewSnapshot> view{};          // none: no Sort by and Group by submenus
  std::optional<std::uint8_t> gallery_layout{};    // the icon view's arrangement, none in other views
  std::vector<std::string> shells{};  // display names of the shells found, in order
  std::vector<MenuItem> tag_rows{};
  std::vector<MenuItem> user_commands{};  // those that apply to the folder
};

// The selection menu: the system items with the program's own items placed
// among them, separators cleaned up.
std::vector<MenuItem> selection_menu_items(text::FontContext& fonts, std::vector<MenuItem> system_items,
                                           SelectionMenuFacts facts);

// The background menu: the system items, then the folder's own items.
std::vector<MenuItem> background_menu_items(text::FontContext& fonts, std::vector<MenuItem> system_items,
                                            BackgroundMenuFacts facts);

// The item of a submenu of the shells, by name: each opens a terminal tab
// starting in `folder` (mode 0) or restarts the menu's terminal tab with
// that shell (mode 1). Disabled with a tooltip when there is no shell.
MenuItem new_terminal_item(text::FontContext& fonts, std::string_view text, std::optional<std::string> folder,
                           const std::vector<std::string>& shells, std::uint8_t mode = 0,
                           std::string_view id = "new_terminal");

// Keeps a separator only between two items: none leading, trailing or doubled.
void clean_menu_separators(std::vector<MenuItem>& items);

}  // namespace quorin::ui
