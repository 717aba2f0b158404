#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "file_clipboard/file_clipboard_content.h"

namespace quorin::platform {
class Pasteboard;
}

namespace quorin::file_clipboard {

// The program's file clipboard: the copied or cut paths, process-wide,
// beside the desktop pasteboard, which cannot carry the cut flag to us.
// The functions that take no pasteboard use the desktop's.

// Copy or Cut: offers the paths to other programs as file URLs, replaces
// the program's clipboard (nothing at all for an empty list) and records
// the copy or cut activity entry, which the toast reports.
void set_file_clipboard(std::vector<std::string> paths, bool cut);
void set_file_clipboard(platform::Pasteboard& pasteboard, std::vector<std::string> paths, bool cut);

// What a paste takes: the pasteboard's files when it holds any (cut only
// while they are the paths the program cut), else the program's own
// clipboard; none when both are empty.
std::optional<FileClipboardContent> read_file_clipboard();
std::optional<FileClipboardContent> read_file_clipboard(platform::Pasteboard& pasteboard);

// Copy Path: the paths, one a line, as text on the pasteboard; the program's
// clipboard is emptied, since the pasteboard no longer holds its items.
void copy_paths_as_text(const std::vector<std::string>& paths);
void copy_paths_as_text(platform::Pasteboard& pasteboard, const std::vector<std::string>& paths);

// Empties the program's clipboard (after a cut was pasted); the pasteboard
// is left alone.
void clear_file_clipboard();
// Whether the program's clipboard holds paths; the pasteboard is not asked.
bool file_clipboard_has_paths();
bool file_clipboard_is_cut();
// Whether the path is among the cut paths, compared component by component;
// views draw such items dimmed.
bool file_clipboard_cut_contains(std::string_view path);

}  // namespace quorin::file_clipboard
