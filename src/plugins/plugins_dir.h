#pragma once

#include <filesystem>
#include <optional>

namespace quorin::plugins {

// The folder "plugins" in the data folder. None without a data folder: a
// relative fallback would let the working folder decide which code runs.
std::optional<std::filesystem::path> plugins_dir();

}  // namespace quorin::plugins
