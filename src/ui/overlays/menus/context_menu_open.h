#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/views/file_view/tab.h"
#include "ui/views/file_view/tab_context.h"
#include "ui/overlays/menus/context_menu.h"
#include "ui/overlays/menus/open_with_submenu.h"

namespace quorin::text {
class FontContext;
}

namespace quorin::ui {

struct Pane;

// What opening a file menu needs from outside the window state.
struct FileMenuServices {
  text::FontContext& fonts;
  const ui::TabContext& tabs;
  // Starts the system-items worker for the menu's target; empty, or none
  // returned, and the menu offers its own items at once.
  std::function<std::optional<ShellMenuLink>(ShellMenuTarget target)> start_system_items{};
  // Whether an own item with this action id can be carried out; items that
  // cannot (and submenus left without items) are not shown. Empty: all can.
  std::function<bool(std::string_view id)> command_available{};
  // Whether a view-setting row of this kind can be carried out.
  std::function<bool(std::uint8_t kind)> view_setting_available{};
  // Display names of the shells a terminal tab can run, in order.
  std::vector<std::string> shells{};
  // What the Open With submenu is built from when it first opens.
  OpenWithServices open_with{};
  // The press landed on the info panel of a file view: its background
  // menu offers a preview tab that follows the pane.
  bool on_info_panel = false;
};

// Opens the file menu of a folder view: on `clicked` (an entry path of the
// pane's active tab) the selection menu, with none the background menu of
// the tab's folder. The menu opens loading while its worker builds the
// system items; `take_shell_menu_reply` fills it. False when the pane or its
// tab is gone, or for the blank area of a location without a folder menu.
bool open_context_menu(ContextMenu& menu, const FileMenuServices& services, const Pane* pane,
                       std::optional<std::string> clicked, float x, float y);

// The paths a menu on `clicked` acts on: the selected items of the clicked
// item's folder in row order (the clicked one added when missing) when it
// is selected, else the clicked item alone.
std::vector<std::string> menu_targets_for_click(const Tab& tab, const std::string& clicked);

// Turns a waiting reply of the open menu's worker into its items; whether
// one came. Never blocks.
bool take_shell_menu_reply(ContextMenu& menu);

// Opens a ready item list at (x, y), replacing whatever the menu held.
void show_menu(ContextMenu& menu, std::vector<MenuItem> items, float x, float y);

// Opens the bookmark folder menu for the folder; its actions act on
// `folder_id` and on no path.
void show_bookmark_folder_menu(ContextMenu& menu, text::FontContext& fonts, std::string_view folder_name,
                               std::uint32_t folder_id, float x, float y);

// Closes the menu: it stops taking input and its targets are dropped; its
// items stay while the closing spring fades them out.
void close_context_menu(ContextMenu& menu);
// Closes an open menu; whether it was open.
bool close_menu_if_open(ContextMenu& menu);

}  // namespace quorin::ui
