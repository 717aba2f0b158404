#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quorin::app {

// The program an installed update put in place; relaunching starts it
// instead of the running executable.
void set_updated_program_path(std::string path);
std::optional<std::string> updated_program_path();

// Starts a program with arguments and does not wait for it.
using ProgramLauncher = std::function<void(const std::string& program, const std::vector<std::string>& args)>;

// Without a shell, detached; a failure to start is ignored.
ProgramLauncher detached_launcher();

// Starts the program again with the single argument "--post-update".
void relaunch_post_update(const ProgramLauncher& launch);

}  // namespace quorin::app
