#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ui/overlays/menus/shell_menu_types.h"

namespace quorin::ui {

// A worker's items and, per actionable item in item order, its action code.
struct SystemItemList {
  std::vector<SystemItem> items;
  std::vector<MacShellAction> actions;
};

// Appends an enabled item whose `action` is the action list's length, then
// the code.
void push_system_item(SystemItemList& list, std::string label, bool is_default, MacShellAction action);
void push_system_item_with_tip(SystemItemList& list, std::string label, MacShellAction action, bool enabled,
                               std::optional<std::string> tooltip);

// The system items of a target. For a Selection: Open (the default), Open
// With (only when no path is a folder; the menu attaches its submenu),
// Duplicate, Make Alias, Compress, Copy Path, Copy, Cut, Paste Into Folder
// (only for one folder; enabled when the clipboard holds items) and Move to
// Trash, in groups. For a Folder: Paste, New Folder, Open in File Manager and
// Open in Terminal. Folders are tested following links.
SystemItemList build_system_items(const ShellMenuTarget& target, bool clipboard_has_items);

}  // namespace quorin::ui
