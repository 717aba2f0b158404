#pragma once

#include <cstdint>
#include <vector>

#include "ui/menus/context_menu.h"

namespace quorin::ui {

// The actions behind the file menus' system items. The codes are the ones
// the items are known by everywhere; Linux has no Quick Look, Get Info or
// system file browser to reveal in, so those actions do not exist here.
enum class SystemMenuAction : std::uint8_t {
  Open = 0,
  CopyPath = 7,
  Copy = 8,
  Cut = 9,
  MoveToTrash = 10,
  Paste = 13,
  PasteInto = 14,
  NewFolder = 15,
};

// The system items of a menu and, per `system_action` index, its action.
struct SystemMenuList {
  std::vector<MenuItem> items;
  std::vector<std::uint8_t> actions;
};

// For selected items: Open, Copy Path, Copy, Cut, Paste Into Folder (only
// for one folder; enabled when the file clipboard holds items) and Move to
// Trash, with separators between the groups.
SystemMenuList selection_system_items(text::FontContext& fonts, bool single_folder, bool clipboard_has_files);

// For a folder's blank area: Paste (enabled when the clipboard holds items
// and the folder is on disk, else with a tooltip saying why), New Folder.
SystemMenuList folder_system_items(text::FontContext& fonts, bool folder_on_disk, bool clipboard_has_files);

}  // namespace quorin::ui
