#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ui/overlays/menus/shell_menu_services.h"
#include "ui/overlays/menus/shell_menu_types.h"

namespace quorin::ui {

// The first free name for a duplicate of `item` in its folder: " copy",
// then " copy 2" … " copy 1000" after the stem of a regular file with an
// extension, else after the whole name. None when all are taken.
std::optional<std::filesystem::path> duplicate_path(const std::filesystem::path& item);

// The first free archive name in `folder` for the items: the stem of a lone
// item ("Archive" for several or for no stem) + ".zip", then " 2.zip" …
// " 1000.zip". None when all are taken.
std::optional<std::string> free_archive_name(const std::filesystem::path& folder,
                                             const std::vector<std::string>& paths);

// The argument list that zips `names` (bare names in the working folder)
// into `archive`. No name can act as an option: the archive is written as
// "./name" and the names follow "--".
platform::ProcessLaunch compress_launch(const std::filesystem::path& folder, const std::string& archive,
                                        const std::vector<std::string>& names);

// Carries out one action for the worker's target; an action meant for the
// other target form does nothing.
void run_shell_action(MacShellAction action, const ShellMenuTarget& target, const ShellMenuServices& services);

}  // namespace quorin::ui
