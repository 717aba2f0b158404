#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "ui/views/file_view/tab.h"

namespace quorin::ui {

// Whether a path names a folder that exists.
using FolderTest = std::function<bool(std::string_view path)>;

// The folder a terminal tab is in, for actions that need one: the folder
// the shell last reported, when it exists; the folder its shell works in,
// while that exists; else a folder named on the line the
// terminal cursor is on; else the folder the shell was started in, when it
// exists. None for other tabs and when none of these names a folder.
std::optional<std::string> terminal_current_folder(const Tab& tab);

// The folder a line of terminal text names. The path starts at the first
// drive form (a letter not preceded by a letter or digit, then ":" and a
// slash or backslash) or double backslash, else at the first "/"; from
// there the rest of the line, trailing white space trimmed, is tried and
// shortened one character at a time (trimming again) while it is longer
// than one character, until it holds none of < > " | ? *, only printable
// characters, and names a folder.
std::optional<std::string> folder_on_terminal_line(std::string_view line, const FolderTest& is_folder);

// An absolute path that names an existing folder (links followed).
bool is_existing_folder(std::string_view path);

}  // namespace quorin::ui
