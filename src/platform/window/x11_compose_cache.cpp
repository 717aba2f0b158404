/*
 * Picks the folder, prepares it and only then exports its name, so a failure on the way leaves the
 * environment unchanged.
 */
#include "platform/window/x11_compose_cache.h"

#include <cstdlib>
#include <system_error>

#include "platform/desktop/user_dirs.h"

namespace quorin::platform {

std::optional<std::filesystem::path> compose_cache_folder(bool user_named_one,
                                                          const std::optional<std::filesystem::path>& cache_home) {
  if (user_named_one || !cache_home) return std::nullopt;
  return *cache_home / "quorin" / "compose";
}

void use_compose_cache() {
  const char* named = std::getenv("XCOMPOSECACHE");
  // A variable set to an empty string counts as not named.
  const auto folder = compose_cache_folder(named != nullptr && *named != '\0', cache_home());
  if (!folder) return;
  std::error_code ec;
  std::filesystem::create_directories(*folder, ec);
  if (ec) return;
  // An existing folder is no error above, so its mode is replaced here too.
  std::filesystem::permissions(*folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace, ec);
  if (ec) return;
  ::setenv("XCOMPOSECACHE", folder->c_str(), 1);
}

}  // namespace quorin::platform
