#pragma once

#include <cstdint>
#include <expected>
#include <functional>
#include <string>
#include <vector>

#include "ui/overlays/menus/menu_open_with.h"

namespace quorin::ui {

// Starts a program with paths (a desktop entry or a program to run
// directly); the system's is platform::open_with_app. The error says why it
// could not start.
using OpenWithLauncher =
    std::function<std::expected<void, std::string>(const std::string& app, const std::vector<std::string>& paths)>;

enum class OpenWithRun : std::uint8_t { nothing, started, failed };

// Carries out a chosen Open With row on the menu's targets: an associated
// program or a pin opens them all (nothing without targets, nothing for a
// pin with no program). The manage row and an unbuilt submenu start nothing.
OpenWithRun run_open_with(const MenuOpenWith& record, const std::vector<std::string>& targets,
                          const OpenWithLauncher& launch);

// What the user is told when the row's program could not start (a pinned
// program that is gone, a desktop entry that cannot run): the failure toast
// of every launch, with the name the row shows.
std::string open_with_failure_message(const MenuOpenWith& record);

}  // namespace quorin::ui
