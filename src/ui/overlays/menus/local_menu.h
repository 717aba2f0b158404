#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/views/file_view/tab_context.h"
#include "store/bookmarks/bookmark_store.h"
#include "ui/overlays/menus/context_menu.h"
#include "ui/chrome/sidebar/sidebar_section.h"

namespace quorin::text {
class FontContext;
}

namespace quorin::ui {

// The fixed menus of special rows and views.
enum class LocalMenu : std::uint8_t {
  tags = 0,                 // only the tag rows
  folder_row = 1,           // a sidebar folder row
  bookmark_row = 2,         // a bookmark row
  found_item = 3,           // a search-result row; the flag: it is a folder
  picker_row = 4,           // a folder picker row
  picker_blank = 5,         // a folder picker's blank area; the flag: New Folder allowed
  trash_items = 6,          // items of the Trash view
  trash_blank = 7,          // the Trash view's blank area; the flag: the Trash is empty
  pane_group_blank = 8,     // a pane group's blank strip; the flag: the group has a file tab
};

// Which local menu, its one flag and the row it was opened on (a
// search-result row's index, for the menu's actions).
struct LocalMenuKind {
  LocalMenu kind = LocalMenu::tags;
  bool flag = false;
  std::optional<std::size_t> row{};
};

// What the caller looks up for a local menu in the stores and volumes.
struct LocalMenuFacts {
  std::vector<MenuItem> tag_rows{};     // the tag rows of the paths
  bool bookmarked = false;              // a bookmark has the first path
  std::optional<bool> storage_hidden{}; // the first path is a storage root: whether the storage list hides it
  std::optional<MenuItem> eject{};      // the eject row, when it applies
  std::vector<std::string> shells{};    // for a pane group: the shells found, in order
};

// What the stores and volumes say of one path a local menu opens on: its
// tag rows, whether it is bookmarked and, for a storage root, its Hide or
// Unhide row and, when the disk can be ejected, Eject.
LocalMenuFacts local_path_facts(text::FontContext& fonts, const std::string& path);

// The rows of a local menu: a header with the title, a separator, the
// kind's rows; kinds 1 to 3 end with Copy Path and then the tag rows. None
// for kind 0 without tag rows.
std::optional<std::vector<MenuItem>> local_menu_items(text::FontContext& fonts, std::string_view title,
                                                      const std::vector<std::string>& paths,
                                                      const LocalMenuKind& kind, LocalMenuFacts facts);

// Opens a local menu at (x, y) with `paths` as its targets, leaving out
// the items whose ids `available` refuses (when given); false when there is
// nothing to show (kind 0 without tags).
bool show_local_menu(ContextMenu& menu, text::FontContext& fonts, std::string_view title,
                     std::vector<std::string> paths, const LocalMenuKind& kind, LocalMenuFacts facts,
                     std::optional<MenuAnchorRect> anchor, float x, float y,
                     bool (*available)(std::string_view id) = nullptr);

// The local menu a secondary click on a sidebar row opens: a bookmark row
// (but a folder-tree child under an expanded bookmark) gets the bookmark
// menu; a Recents, Storage or Places row with a path, and such a child, the
// folder menu. None for rows that have their own popups (Layouts, Tags,
// bookmark folders) or no path.
std::optional<LocalMenu> sidebar_row_local_menu(SidebarSectionKind section, const SidebarRow& row);

// The title of the tag menu of `targets` opened from the keyboard: the one
// target's file name (its location title when it has none), else "{n}
// items".
std::string tag_menu_title(const std::vector<std::string>& targets, const ui::TabContext& ctx);

// The bookmark folder menu's title: the folder's name, or "Untitled
// folder" when it has none or no longer exists.
std::string bookmark_folder_title(const std::vector<store::BookmarkFolder>& folders, std::uint32_t folder_id);

// The bookmark folder menu: the folder's name, a separator, New subfolder,
// Rename, a separator, Delete folder.
std::vector<MenuItem> bookmark_folder_menu_items(text::FontContext& fonts, std::string_view folder_name);

}  // namespace quorin::ui
