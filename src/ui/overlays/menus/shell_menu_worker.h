#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/overlays/menus/shell_menu_services.h"
#include "ui/overlays/menus/shell_menu_types.h"

namespace quorin::ui {

// The body of a system-items worker: builds the target's list, sends it
// once (dropped when the menu is gone), wakes the UI either way, then serves
// requests one at a time until the menu's end is dropped. Out-of-range
// indexes, actions of the other target form and unknown commands are
// ignored; the command "delete" trashes a selection.
void ctxmenu_macos_main(ShellMenuTarget target, ShellMenuWorkerEnd end, const std::function<void()>& wake,
                        const ShellMenuServices& services);

// Starts the worker thread "ctxmenu-macos" for the target; none when the
// thread cannot be started (the menu then offers its own items only).
std::optional<ShellMenuLink> spawn_ctxmenu_macos(ShellMenuTarget target, std::function<void()> wake,
                                                 ShellMenuServices services);

// Workers with the real services for selected items and for a folder's
// blank area.
std::optional<ShellMenuLink> shell_menu_for_items(std::vector<std::string> paths, std::function<void()> wake);
std::optional<ShellMenuLink> shell_menu_for_folder(std::string folder, std::function<void()> wake);
// The one of the two that fits the target.
std::optional<ShellMenuLink> start_shell_menu(ShellMenuTarget target, std::function<void()> wake);

}  // namespace quorin::ui
