#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin::platform {

// The user's home folder: $HOME when it is an absolute path, else the
// password database's entry for this user. None when neither gives one.
std::optional<std::filesystem::path> home_dir();

// Where per-user configuration lives: $XDG_CONFIG_HOME when it is an
// absolute path, else ~/.config. None without a home folder.
std::optional<std::filesystem::path> config_home();

// Where per-user caches live: $XDG_CACHE_HOME when it is an absolute path,
// else ~/.cache. None without a home folder.
std::optional<std::filesystem::path> cache_home();

// The folders the desktop's shared data is looked up in, most important
// first: $XDG_DATA_HOME (else ~/.local/share), then $XDG_DATA_DIRS (default
// /usr/local/share and /usr/share). Relative entries are skipped.
std::vector<std::string> data_dirs();

// The same for configuration: config_home, then $XDG_CONFIG_DIRS (default
// /etc/xdg).
std::vector<std::string> config_dirs();

// A folder the desktop names in user-dirs.dirs ("XDG_DESKTOP_DIR",
// "XDG_DOCUMENTS_DIR", …): the value of the line `key="…"` of that file's
// text, with a leading "$HOME" replaced by `home`. None when the key is
// absent, its value is neither absolute nor under "$HOME", or it names the
// home folder itself (the desktop's way of switching the folder off).
std::optional<std::filesystem::path> parse_user_dir(std::string_view file_text, std::string_view key,
                                                    const std::filesystem::path& home);

// The same read from $XDG_CONFIG_HOME/user-dirs.dirs; none without the file.
std::optional<std::filesystem::path> user_dir(std::string_view key);

}  // namespace quorin::platform
