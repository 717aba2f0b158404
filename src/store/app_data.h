#pragma once

#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quorin::store {

// The per-user folder that holds every store: $XDG_CONFIG_HOME/quorin, else
// ~/.config/quorin. None without a home folder. Creates nothing.
std::optional<std::filesystem::path> app_data_dir();

// Creates the data folder (and its parents) private to the user.
std::expected<std::filesystem::path, std::string> ensure_app_data_dir();

// The whole content of a store file by bare name. None when there is no data
// folder or no such file. Never throws: a file that is there but cannot be
// read (a folder in its place, a read error) or is not valid UTF-8 is kept
// beside as "<name>.unreadable" with a line in the exit log, and the store
// starts from its defaults. A last line cut short inside a character is
// dropped first (see cut_tail.h).
std::optional<std::string> read_app_file(std::string_view name);

// The same, for an explicit folder (used by the above and by tests).
std::optional<std::string> read_store_file(const std::filesystem::path& folder, std::string_view name);

// The same for a store edited by hand and read line by line: a line that is
// not UTF-8 is left out with a line in the exit log instead of the whole
// file being kept aside (see utf8_lines_only).
std::optional<std::string> read_app_file_by_lines(std::string_view name);
std::optional<std::string> read_store_file_by_lines(const std::filesystem::path& folder, std::string_view name);

// The same for a store whose reader knows its blocks (commands.ini,
// layouts.ini, session.ini): a line that is not UTF-8 is logged as above
// but stays in the text, so that the reader can tell which block it opened
// or belonged to. Such a reader must skip the line or drop its block, never
// take it as text.
std::optional<std::string> read_app_file_for_line_reader(std::string_view name);

// Replaces a store file by the given bytes so that a crash or a full disk
// never leaves a half-written file: a temporary file of this process in the
// same folder, flushed to disk, then renamed over the target. The error text
// names what failed; the old file is untouched then. A symbolic link in the
// store's place is followed only to the user's own regular file, which is
// replaced beside itself (the link stays); any other link is refused.
std::expected<void, std::string> write_app_file(std::string_view name, std::string_view bytes);

// The same, for an explicit folder (used by the above and by tests).
std::expected<void, std::string> write_file_atomically(const std::filesystem::path& folder, std::string_view name,
                                                       std::string_view bytes);

}  // namespace quorin::store
