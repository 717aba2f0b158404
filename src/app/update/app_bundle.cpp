/*
 * Recognises a bundle purely by the folder names in the executable's path, and deletes an update's
 * two leftovers from the folder that holds the bundle.
 */
#include "app/update/app_bundle.h"

#include <system_error>

namespace quorin::app {

std::optional<std::filesystem::path> app_bundle_of_executable(const std::filesystem::path& executable) {
  const std::filesystem::path macos = executable.parent_path();
  if (macos.filename() != "MacOS") return std::nullopt;
  const std::filesystem::path contents = macos.parent_path();
  if (contents.filename() != "Contents") return std::nullopt;
  std::filesystem::path bundle = contents.parent_path();
  // extension() keeps the dot, and a folder named just ".app" has no extension, so it is not taken
  // for a bundle.
  if (bundle.extension() != ".app") return std::nullopt;
  return bundle;
}

void remove_update_leftovers(const std::filesystem::path& executable) {
  const std::optional<std::filesystem::path> bundle = app_bundle_of_executable(executable);
  if (!bundle || !bundle->has_parent_path()) return;
  const std::filesystem::path folder = bundle->parent_path();
  for (const char* name : {kOldBundleName, kUpdateStagingName}) {
    std::error_code ignored;
    std::filesystem::remove_all(folder / name, ignored);
  }
}

}  // namespace quorin::app
