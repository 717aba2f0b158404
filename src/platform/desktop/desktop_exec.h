#pragma once

// The Exec line of a desktop entry turned into argument lists by our own
// reading of its quoting and field codes: never a shell, so whatever the
// line or the file names hold reaches the program as plain arguments.

#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorin::platform {

// What a desktop entry says about running it.
struct DesktopEntry {
  std::string name;  // Name=, for %c
  std::string exec;  // Exec=, its value escapes (\s \n \t \r \\) already undone
  std::string icon;  // Icon=, for %i
  std::optional<std::string> working_folder;  // Path=
};

// Reads the [Desktop Entry] group; an error when the group or its Exec line
// is missing.
std::expected<DesktopEntry, std::string> parse_desktop_entry(std::string_view text);
std::expected<DesktopEntry, std::string> read_desktop_entry(const std::string& file);

// The argument lists that run `entry` with `files` (absolute paths or URLs):
// %f and %u run the program once per file, %F and %U pass every file to one
// run; %i gives "--icon" and the icon when there is one, %c the name, %k the
// entry's own file, %% a percent sign; the deprecated codes vanish. A line
// with no file code gets the files appended. Double-quoted arguments keep
// their spaces and undo the escapes \" \` \$ \\. An error for an empty line
// or an unclosed quote.
std::expected<std::vector<std::vector<std::string>>, std::string> exec_argvs(const DesktopEntry& entry,
                                                                              std::string_view entry_file,
                                                                              std::span<const std::string> files);

}  // namespace quorin::platform
