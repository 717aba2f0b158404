#pragma once

#include <string>
#include <vector>

namespace quorin::file_clipboard {

// What a paste takes: the paths and whether they were cut (a paste then
// moves them).
struct FileClipboardContent {
  std::vector<std::string> paths;
  bool cut = false;
  bool operator==(const FileClipboardContent&) const = default;
};

}  // namespace quorin::file_clipboard
