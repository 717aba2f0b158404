#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace quorin::ops {

// What the user right-clicked: the selected items (none for a click on the
// empty space of a folder), the folder the menu was opened in, how many of
// the items are folders, and whether the click was on empty space.
struct CommandContext {
  std::vector<std::string> items{};
  std::optional<std::string> folder{};
  std::size_t folder_count = 0;
  bool background = false;
};

// One process a command run starts.
struct CommandInvocation {
  std::string program{};
  std::vector<std::string> arguments{};
  std::optional<std::string> working_folder{};
  bool operator==(const CommandInvocation&) const = default;
};

}  // namespace quorin::ops
