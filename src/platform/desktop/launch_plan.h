#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin::platform {

// One program to start: its argument list (argv[0] the program) and the
// folder it works in.
struct LaunchPlan {
  std::vector<std::string> argv;
  std::optional<std::string> working_folder;
  bool operator==(const LaunchPlan&) const = default;
};

// The folder a program started for `text` works in: for an absolute path
// its parent folder ("/" for "/" itself and for items right under it), none
// for anything else (a web address, a relative text).
std::optional<std::string> launch_folder_for(std::string_view text);

}  // namespace quorin::platform
