#include "ops/transfer/count_transfer.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "ops/jobs/failure_reason.h"
#include "ops/transfer/path_within.h"

namespace quorin::ops {
namespace {

namespace sfs = std::filesystem;

void note_status(ListedEntry& entry, const struct stat& st) {
  entry.mode = st.st_mode;
  entry.size = st.st_size;
  entry.modified = st.st_mtim;
  entry.device = st.st_dev;
  entry.inode = st.st_ino;
  entry.changed = st.st_ctim;
}

// Adds one entry (and, for a folder, everything below it down to the depth
// file jobs go) to the count and to `entry`; false when the job was
// cancelled.
bool count_tree(int dir_fd, const char* name, FileJob& job, TransferCount& count, ListedEntry& entry, int depth = 0) {
  if (job.cancelled()) return false;
  struct stat st {};
  if (::fstatat(dir_fd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) return true;
  ++count.items;
  note_status(entry, st);
  if (!S_ISDIR(st.st_mode)) {
    count.bytes += static_cast<std::uint64_t>(st.st_size);
    return true;
  }
  if (depth >= kMaxTreeDepth) return true;  // the copy fails there as too deep
  const int folder = ::openat(dir_fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (folder < 0) return true;
  // The listing belongs to the folder actually opened, whatever the name
  // pointed at a moment before.
  if (::fstat(folder, &st) != 0) {
    ::close(folder);
    return true;
  }
  note_status(entry, st);
  DIR* dir = ::fdopendir(folder);
  if (dir == nullptr) {
    ::close(folder);
    return true;
  }
  bool going = true;
  errno = 0;
  while (const dirent* found = ::readdir(dir)) {
    const std::string_view child = found->d_name;
    if (child == "." || child == "..") continue;
    ListedEntry& inner = entry.children.emplace_back();
    inner.name = child;
    if (!count_tree(::dirfd(dir), found->d_name, job, count, inner, depth + 1)) {
      going = false;
      break;
    }
    errno = 0;
  }
  // A folder read only in part is no listing to copy from.
  entry.listed = going && errno == 0;
  if (!entry.listed) entry.children.clear();
  ::closedir(dir);
  return going;
}

}  // namespace

std::optional<TransferCount> count_transfer(std::span<const std::filesystem::path> items,
                                            const std::filesystem::path& destination, FileJob& job) {
  TransferCount count;
  count.listings.resize(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    const sfs::path& item = items[i];
    count.listings[i].name = item.filename().string();
    if (pasted_into_itself(item, destination)) continue;
    if (!count_tree(AT_FDCWD, item.c_str(), job, count, count.listings[i])) return std::nullopt;
  }
  return count;
}

}  // namespace quorin::ops
