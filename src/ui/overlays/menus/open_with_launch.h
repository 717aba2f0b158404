#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/overlays/menus/menu_open_with.h"

namespace quorin::ui {

// Starts a program with paths (a desktop entry or a program to run
// directly); the system's is platform::open_with_app.
using OpenWithLauncher = std::function<void(const std::string& app, const std::vector<std::string>& paths)>;

// Carries out a chosen Open With row on the menu's targets: an associated
// program or a pin opens them all (nothing without targets, nothing for a
// pin with no program). The manage row and an unbuilt submenu start nothing.
// Whether a program was started.
bool run_open_with(const MenuOpenWith& record, const std::vector<std::string>& targets,
                   const OpenWithLauncher& launch);

}  // namespace quorin::ui
