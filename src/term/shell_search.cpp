/*
 * Finds a shell by trying each candidate name in each search folder, in order, and returning the
 * first path that is a regular file.
 */
#include "term/shell_search.h"

#include <sys/stat.h>

namespace quorin::term {

// stat follows symbolic links, so a link to a regular file counts; a path that cannot be examined
// gives false.
bool is_regular_file(const std::string& path) {
  struct stat st{};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

namespace {

// All names are tried in one folder before the next, so an earlier folder beats an earlier name.
std::optional<std::string> find_in(std::string_view folder, std::span<const std::string_view> names) {
  if (folder.empty() || folder.front() != '/') return std::nullopt;
  for (const std::string_view name : names) {
    std::string candidate(folder);
    if (candidate.back() != '/') candidate += '/';
    candidate += name;
    if (is_regular_file(candidate)) return candidate;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> find_shell_executable(std::span<const std::string_view> names,
                                                 const std::optional<std::string>& path_value) {
  if (path_value) {
    std::string_view rest = *path_value;
    for (;;) {
      const std::size_t colon = rest.find(':');
      // Without a colon, substr takes the whole rest, so the last entry is searched before the
      // loop ends. "/a:bin:/b" tries /a, skips bin, then tries /b.
      if (auto found = find_in(rest.substr(0, colon), names)) return found;
      if (colon == std::string_view::npos) break;
      rest.remove_prefix(colon + 1);
    }
  }
  return find_in("/usr/local/bin", names);
}

}  // namespace quorin::term
