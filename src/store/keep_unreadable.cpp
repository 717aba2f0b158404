#include "store/keep_unreadable.h"

#include <fcntl.h>
#include <stdio.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <set>
#include <string>

#include <fmt/format.h>

#include "base/exit_log.h"

namespace quorin::store {

namespace stdfs = std::filesystem;

namespace {

constexpr int kMaxKeptCopies = 9;

struct KeptFiles {
  std::mutex mutex;
  std::set<stdfs::path> paths;
};

KeptFiles& kept_files() {
  // Never destroyed: worker threads may still use it while the process exits.
  static auto* kept = new KeptFiles();
  return *kept;
}

stdfs::path copy_name(const stdfs::path& file, int n) {
  stdfs::path name = file;
  name += n == 1 ? std::string(".unreadable") : fmt::format(".unreadable.{}", n);
  return name;
}

}  // namespace

void keep_unreadable_beside(const stdfs::path& file, std::string_view why) {
  int err = 0;
  for (int n = 1; n <= kMaxKeptCopies; ++n) {
    const stdfs::path copy = copy_name(file, n);
    // Never replace an earlier kept copy.
    if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, copy.c_str(), RENAME_NOREPLACE) == 0) {
      base::exit_log(fmt::format("store {}: {}; kept as {}, using defaults", file.filename().string(), why,
                                 copy.filename().string()));
      return;
    }
    err = errno;
    if (err == ENOENT) return;  // gone meanwhile: nothing left to keep
    if (err != EEXIST) break;
  }
  {
    std::lock_guard lock(kept_files().mutex);
    kept_files().paths.insert(file);
  }
  base::exit_log(fmt::format("store {}: {}; could not keep it beside ({}), using defaults and leaving it unwritten",
                             file.filename().string(), why, std::strerror(err)));
}

bool is_kept_unreadable(const stdfs::path& file) {
  std::lock_guard lock(kept_files().mutex);
  return kept_files().paths.contains(file);
}

}  // namespace quorin::store
