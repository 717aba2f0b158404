#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace quorin::plugins {

// The executable a plug-in's folder names, as a real path: only a regular
// file owned by this user that stays inside the folder once every link is
// resolved, so a plug-in cannot point its program elsewhere.
std::optional<std::filesystem::path> resolve_plugin_binary(const std::filesystem::path& folder,
                                                           std::string_view relative);

}  // namespace quorin::plugins
