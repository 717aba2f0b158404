#pragma once

#include <functional>
#include <string>
#include <vector>

namespace quorin::app {

// Starts a program with arguments and does not wait for it.
using ProgramLauncher = std::function<void(const std::string& program, const std::vector<std::string>& args)>;

// Without a shell, detached; a failure to start is ignored.
ProgramLauncher detached_launcher();

// Starts the running executable again with the single argument
// "--post-update".
void relaunch_post_update(const ProgramLauncher& launch);

}  // namespace quorin::app
