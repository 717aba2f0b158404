#pragma once

#include <cstdint>
#include <filesystem>

namespace quorin::plugins {

// Bytes under a folder, links not followed, at most this many folders read
// (the folder itself first); what cannot be read is skipped. Saturates.
inline constexpr std::size_t kFolderSizeDirLimit = 4096;
std::uint64_t folder_size(const std::filesystem::path& folder);

}  // namespace quorin::plugins
