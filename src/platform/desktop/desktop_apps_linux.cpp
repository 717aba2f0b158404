#include "platform/desktop/desktop_apps.h"

#include <system_error>

#include "platform/desktop/desktop_app_index.h"
#include "platform/desktop/mime_database.h"
#include "platform/desktop/user_dirs.h"

namespace quorin::platform {

DesktopAppsForType system_apps_for_extension(std::string_view extension) {
  if (extension.empty()) return {};
  // Only the name is looked at: no file is made or read for the guess.
  const DesktopAppFolders folders = DesktopAppFolders::for_user();
  const MimeDatabase types = MimeDatabase::load(folders.data_dirs);
  const std::string type = types.type_for_extension(extension);
  if (type.empty()) return {};
  return DesktopAppIndex::load(folders).apps_for_types(types.type_and_parents(type));
}

std::optional<std::string> desktop_entry_file(const std::string& id_or_path) {
  if (id_or_path.empty()) return std::nullopt;
  // A file is taken as it is; its Exec line is ours to read.
  if (id_or_path.front() == '/') {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(id_or_path, ec)) return std::nullopt;
    return id_or_path;
  }
  return DesktopAppIndex::load(DesktopAppFolders::for_user()).entry_file(id_or_path);
}

}  // namespace quorin::platform
