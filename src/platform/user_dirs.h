#pragma once

#include <filesystem>
#include <optional>

namespace quorin::platform {

// The user's home folder: $HOME when it is an absolute path, else the
// password database's entry for this user. None when neither gives one.
std::optional<std::filesystem::path> home_dir();

// Where per-user configuration lives: $XDG_CONFIG_HOME when it is an
// absolute path, else ~/.config. None without a home folder.
std::optional<std::filesystem::path> config_home();

}  // namespace quorin::platform
