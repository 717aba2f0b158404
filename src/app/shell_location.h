#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorin::app {

// How a location text handed to the program from outside is read.
enum class ShellLocationKind : unsigned char {
  Path = 0,         // a plain path
  ThisPc = 1,       // the list of volumes
  RecycleBin = 2,   // the merged Trash
  Unsupported = 3,  // a shell name or saved search this program does not open
};

struct ShellLocation {
  ShellLocationKind kind;
  // The trimmed text in its own letter case, for Path and Unsupported.
  std::string text;
};

// None when the text is empty after trimming.
std::optional<ShellLocation> parse_shell_location(std::string_view text);

}  // namespace quorin::app
