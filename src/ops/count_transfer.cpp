#include "ops/count_transfer.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "ops/failure_reason.h"
#include "ops/path_within.h"

namespace quorin::ops {
namespace {

namespace sfs = std::filesystem;

// Adds one entry (and, for a folder, everything below it down to the depth
// file jobs go); false when the job was cancelled.
bool count_tree(int dir_fd, const char* name, FileJob& job, TransferCount& count, int depth = 0) {
  if (job.cancelled()) return false;
  struct stat st {};
  if (::fstatat(dir_fd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) return true;
  ++count.items;
  if (!S_ISDIR(st.st_mode)) {
    count.bytes += static_cast<std::uint64_t>(st.st_size);
    return true;
  }
  if (depth >= kMaxTreeDepth) return true;  // the copy fails there as too deep
  const int folder = ::openat(dir_fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (folder < 0) return true;
  DIR* dir = ::fdopendir(folder);
  if (dir == nullptr) {
    ::close(folder);
    return true;
  }
  bool going = true;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view child = entry->d_name;
    if (child == "." || child == "..") continue;
    if (!count_tree(::dirfd(dir), entry->d_name, job, count, depth + 1)) {
      going = false;
      break;
    }
  }
  ::closedir(dir);
  return going;
}

}  // namespace

std::optional<TransferCount> count_transfer(std::span<const std::filesystem::path> items,
                                            const std::filesystem::path& destination, FileJob& job) {
  TransferCount count;
  for (const sfs::path& item : items) {
    if (pasted_into_itself(item, destination)) continue;
    if (!count_tree(AT_FDCWD, item.c_str(), job, count)) return std::nullopt;
  }
  return count;
}

}  // namespace quorin::ops
