#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin::app {

// The program's file clipboard: the copied or cut paths, process-wide.
struct FileClipboardContent {
  std::vector<std::string> paths;
  bool cut = false;
  bool operator==(const FileClipboardContent&) const = default;
};

// Copy or Cut: replaces the clipboard (nothing for an empty list) and
// records the copy or cut activity entry, which the toast reports.
void set_file_clipboard(std::vector<std::string> paths, bool cut);
// What a paste takes; none when the clipboard is empty.
std::optional<FileClipboardContent> read_file_clipboard();
// Empties it (after a cut was pasted, and after Copy Path).
void clear_file_clipboard();
bool file_clipboard_is_cut();
// Whether the path is among the cut paths, compared component by component;
// views draw such items dimmed.
bool file_clipboard_cut_contains(std::string_view path);

}  // namespace quorin::app
