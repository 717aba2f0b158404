#pragma once

#include <optional>
#include <string>

namespace quorin::app {

// The program an installed update put in place; relaunching starts it
// instead of the running executable.
void set_updated_program_path(std::string path);
std::optional<std::string> updated_program_path();

// Starts the program again with the single argument "--post-update" and
// does not wait for it; a failure to start is ignored.
void relaunch_post_update();

}  // namespace quorin::app
