#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorin::store {

// A program the user pinned to the Open With submenu: for one extension
// (".txt", lower case) or, with none, for every file type. The program is
// kept as the text it was given, a desktop-entry id or an executable path.
struct OpenWithPin {
  std::optional<std::string> extension;
  std::string name;
  std::string program;
  bool operator==(const OpenWithPin&) const = default;
};

// The process-wide pins in the order the user pinned them, behind a
// read-write lock, with a counter of their changes.
std::vector<OpenWithPin> open_with_pins();
// Replaces the list when it differs (counting the change).
bool set_open_with_pins(std::vector<OpenWithPin> pins);

}  // namespace quorin::store
