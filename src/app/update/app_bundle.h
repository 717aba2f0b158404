#pragma once

#include <filesystem>
#include <optional>

namespace quorin::app {

// The application bundle an executable lies in: its folder is named "MacOS",
// that folder's parent "Contents", and the parent of that has the extension
// "app". Linux installs have no bundles, so for an installed program this is
// none; the update code still reasons in these terms.
std::optional<std::filesystem::path> app_bundle_of_executable(const std::filesystem::path& executable);

// The working names of an update swap, beside the bundle.
inline constexpr const char* kOldBundleName = ".quorin.old.app";
inline constexpr const char* kUpdateStagingName = ".quorin-update";

// Removes what a finished update left beside the executable's bundle (the
// old copy, then the staging folder), each with everything inside it. Every
// failure is ignored, a missing entry included. Outside a bundle nothing is
// removed. Symbolic links are removed, never followed.
void remove_update_leftovers(const std::filesystem::path& executable);

}  // namespace quorin::app
