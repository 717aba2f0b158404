#pragma once

#include <expected>
#include <optional>
#include <string>

namespace quorin::platform {

// The terminal program to start, as an absolute path: the system's
// x-terminal-emulator, else the program $TERMINAL names (one program name or
// path, never a command line). None when neither is found.
std::optional<std::string> terminal_program(const std::optional<std::string>& terminal_env,
                                            const std::optional<std::string>& path_env);

// Opens a terminal window working in `folder`. The program gets no
// arguments and no shell: the folder reaches it as its working folder only.
std::expected<void, std::string> open_in_terminal(const std::string& folder);

// Opens the terminal from a thread of its own, so a slow start never holds
// up the caller; a failure is written to standard error. A thread that
// cannot be started ends the process.
void open_folder_in_terminal_thread(std::string folder);

}  // namespace quorin::platform
