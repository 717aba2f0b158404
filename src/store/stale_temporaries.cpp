/*
 * Cleans a folder of temporary files left by an earlier process. A file has to pass three tests
 * before it is unlinked: its name, being a regular file, and a change time before the start. Files
 * are reached through the open folder descriptor, so renaming the folder meanwhile does not lead
 * the removal elsewhere.
 */
#include "store/stale_temporaries.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>

#include "base/job_temporary_name.h"

namespace quorin::store {

namespace {

bool all_of(std::string_view text, int (*is)(int)) {
  // The cast matters: the <cctype> functions are undefined for negative values, which bytes above
  // 127 can be as plain char.
  return !text.empty() && std::ranges::all_of(text, [is](char c) { return is(static_cast<unsigned char>(c)) != 0; });
}

// ".<store>.ini.XXXXXX": the six characters mkostemp fills in.
bool is_store_temporary(std::string_view name) {
  constexpr std::size_t kSuffix = 6;
  constexpr std::string_view kIni = ".ini.";
  // At least 13 characters, as in ".a.ini.ABCDEF"; this also keeps the substr arithmetic below
  // from going under zero.
  if (name.size() < 1 + 1 + kIni.size() + kSuffix || name.front() != '.') return false;
  const std::string_view suffix = name.substr(name.size() - kSuffix);
  const std::string_view stem = name.substr(1, name.size() - 1 - kSuffix);
  return stem.ends_with(kIni) && stem.size() > kIni.size() && all_of(suffix, std::isalnum);
}

// ".quorin-copy-<pid>-<n>.part".
bool is_copy_temporary(std::string_view name) {
  const auto parsed = base::parse_job_temporary_name(name);
  return parsed && parsed->kind == base::JobTemporaryKind::Copy;
}

}  // namespace

bool is_own_temporary_name(std::string_view name) { return is_store_temporary(name) || is_copy_temporary(name); }

std::size_t remove_stale_temporaries(const std::filesystem::path& folder,
                                     std::chrono::system_clock::time_point started) {
  // With O_NOFOLLOW a folder that is itself a symbolic link fails to open, and nothing is removed.
  const int dir_fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (dir_fd < 0) return 0;
  // On success the stream owns dir_fd and closedir closes it; the descriptor is closed by hand
  // only when this call fails.
  DIR* dir = ::fdopendir(dir_fd);
  if (dir == nullptr) {
    ::close(dir_fd);
    return 0;
  }
  const auto started_secs = std::chrono::system_clock::to_time_t(started);
  std::size_t removed = 0;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name(entry->d_name);
    if (!is_own_temporary_name(name)) continue;
    struct stat st{};
    if (::fstatat(dir_fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
    // Whole seconds before the start: a file this second may be a live one.
    if (st.st_mtim.tv_sec >= started_secs) continue;
    // Counts successful removals only; a file that cannot be unlinked is left and the loop goes
    // on.
    if (::unlinkat(dir_fd, entry->d_name, 0) == 0) ++removed;
  }
  ::closedir(dir);
  return removed;
}

}  // namespace quorin::store
