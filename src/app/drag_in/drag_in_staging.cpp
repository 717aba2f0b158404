/*
 * Creates the staging folders for promised files and writes entries into them, going down one
 * folder at a time through open descriptors. The calls build on each other: the root is made and
 * checked, leftovers are cleaned, a folder for the drag-in is made, and entries are staged below
 * it. Relative paths must arrive already free of absolute and ".." parts, because the walk takes
 * each part as it stands.
 */
#include "app/drag_in/drag_in_staging.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <vector>

#include <fmt/format.h>

#include "base/unique_fd.h"
#include "platform/process/private_temp_dir.h"

namespace quorin::app {

namespace {

std::atomic<std::uint64_t> g_staging_counter{0};

// O_NOFOLLOW covers only the last component of a path, so `name` must be a single part.
int open_folder_at(int parent, const char* name) {
  return ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// Walks (and makes) the folders of `parts` below `folder`; every step is
// opened without following a link. The last folder's descriptor, or -1.
int open_folders(const std::string& folder, const std::vector<std::string>& parts) {
  // One descriptor is held at a time, each parent being closed once its child is open. With no
  // parts the result is `folder` itself, which is how a top-level file gets its parent.
  int at = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  for (const std::string& part : parts) {
    if (at < 0) return -1;
    // An existing entry is accepted because several entries may share a folder; if it is a file or
    // a link, the open below fails. Mode 0777 is cut down by the umask, giving ordinary
    // permissions to folders that are later moved to the destination.
    if (::mkdirat(at, part.c_str(), 0777) != 0 && errno != EEXIST) {
      ::close(at);
      return -1;
    }
    const int next = open_folder_at(at, part.c_str());
    ::close(at);
    at = next;
  }
  return at;
}

std::vector<std::string> parts_of(const std::filesystem::path& relative) {
  std::vector<std::string> parts;
  for (const auto& part : relative) parts.push_back(part.string());
  return parts;
}

}  // namespace

std::expected<std::string, std::string> drag_in_staging_root(std::string_view temp_root) {
  auto own = platform::private_temp_dir(temp_root);
  if (!own) return std::unexpected(own.error());
  const std::string root = *own + "/drag-in";
  // The root normally survives from earlier drag-ins, so EEXIST is fine here and the checks below
  // decide whether what stands there is usable.
  if (::mkdir(root.c_str(), 0700) != 0 && errno != EEXIST) {
    return std::unexpected(fmt::format("{}: {}", root, std::strerror(errno)));
  }
  struct stat st{};
  if (::lstat(root.c_str(), &st) != 0) return std::unexpected(fmt::format("{}: {}", root, std::strerror(errno)));
  if (S_ISLNK(st.st_mode)) return std::unexpected(root + ": a link");
  if (!S_ISDIR(st.st_mode)) return std::unexpected(root + ": not a folder");
  if (st.st_uid != ::geteuid()) return std::unexpected(root + ": owned by another user");
  return root;
}

void clean_staging_root(const std::string& root) {
  const base::UniqueFd dir(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (dir.get() < 0) return;
  // closedir also closes the descriptor it lists from, so a duplicate is listed and `dir` stays
  // open for the removals.
  const int listing = ::dup(dir.get());
  if (listing < 0) return;
  DIR* d = ::fdopendir(listing);
  if (d == nullptr) {
    ::close(listing);
    return;
  }
  // Names are gathered first and removed after the listing is closed, so the folder does not
  // change while it is being read.
  std::vector<std::string> folders;
  while (const dirent* e = ::readdir(d)) {
    const std::string name = e->d_name;
    struct stat st{};
    if (name == "." || name == ".." || ::fstatat(dir.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISDIR(st.st_mode)) folders.push_back(name);
  }
  ::closedir(d);
  // rmdir takes only empty folders.
  for (const std::string& name : folders) ::unlinkat(dir.get(), name.c_str(), AT_REMOVEDIR);
}

std::expected<std::string, std::string> new_staging_folder(const std::string& root, int pid) {
  // fetch_add returns the old value: process 4242 makes "4242-0", then "4242-1". A failed mkdir
  // uses up its number too.
  const std::string folder = fmt::format("{}/{}-{}", root, pid, g_staging_counter.fetch_add(1));
  if (::mkdir(folder.c_str(), 0700) != 0) return std::unexpected(fmt::format("{}: {}", folder, std::strerror(errno)));
  return folder;
}

bool stage_folder_entry(const std::string& folder, const std::filesystem::path& relative) {
  const base::UniqueFd made(open_folders(folder, parts_of(relative)));
  return made.get() >= 0;
}

bool stage_file_entry(const std::string& folder, const std::filesystem::path& relative,
                      const std::function<bool(int fd)>& write) {
  std::vector<std::string> parts = parts_of(relative);
  if (parts.empty()) return false;
  const std::string name = parts.back();
  parts.pop_back();
  const base::UniqueFd parent(open_folders(folder, parts));
  if (parent.get() < 0) return false;
  // With O_EXCL a second entry of the same name fails here, before the unlink below, so the file
  // staged first survives.
  const int fd = ::openat(parent.get(), name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  const bool written = write(fd);
  // The file is closed whether or not the write succeeded, and a close error counts as a failure
  // because it can report data that was not stored.
  const bool closed = ::close(fd) == 0;
  if (written && closed) return true;
  ::unlinkat(parent.get(), name.c_str(), 0);
  return false;
}

}  // namespace quorin::app
