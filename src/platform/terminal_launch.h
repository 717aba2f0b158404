#pragma once

#include <expected>
#include <optional>
#include <string>

#include "platform/process.h"

namespace quorin::platform {

// How a terminal window is opened in a folder: the desktop's chosen
// terminal ("x-terminal-emulator") when it is on PATH, else the program
// named by $TERMINAL. The folder becomes the working directory; nothing of
// it goes into the arguments and no shell reads any of it. $TERMINAL is one
// program name or path, never a command line. None when neither is there.
std::optional<ProcessLaunch> terminal_launch_in(const std::string& folder, bool x_terminal_emulator_on_path,
                                                const std::optional<std::string>& terminal_variable);

// Opens a terminal window in the folder, as above, with this system's PATH
// and environment; does not wait for it. An error when no terminal is known
// or it could not be started.
std::expected<void, std::string> open_terminal_in(const std::string& folder);

}  // namespace quorin::platform
