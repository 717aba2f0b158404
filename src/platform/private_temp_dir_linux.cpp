/*
 * Gives the program folders of its own for temporary files, writes new files and reports what
 * stands at a path. The two folder functions build a path and hand it to the same helper, which
 * tries to make the folder first and inspects it afterwards, so a fresh and an existing folder
 * pass the same tests.
 */
#include "platform/process/private_temp_dir.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fmt/format.h>

namespace quorin::platform {

namespace {

std::string join(std::string_view parent, std::string_view name) {
  std::string path(parent);
  if (path.empty() || path.back() != '/') path += '/';
  path += name;
  return path;
}

// Makes the folder when missing, then checks that what stands there is a
// folder of ours, not a link; `closed` also asks that no one else may
// enter it.
std::expected<std::string, std::string> own_folder(const std::string& path, bool closed) {
  // An entry that already exists is no failure here; the checks below decide whether it may be
  // used.
  if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
    return std::unexpected(fmt::format("{}: {}", path, std::strerror(errno)));
  }
  struct stat st{};
  // lstat reports a link itself, where stat would describe the folder it points to and the link
  // test could never be true.
  if (::lstat(path.c_str(), &st) != 0) return std::unexpected(fmt::format("{}: {}", path, std::strerror(errno)));
  if (S_ISLNK(st.st_mode)) return std::unexpected(path + ": a link");
  if (!S_ISDIR(st.st_mode)) return std::unexpected(path + ": not a folder");
  if (st.st_uid != ::geteuid()) return std::unexpected(path + ": owned by another user");
  // Mode 0750 leaves 050 under the mask and is refused; 0700 leaves 0 and passes.
  if (closed && (st.st_mode & 077) != 0) return std::unexpected(path + ": open to other users");
  return path;
}

}  // namespace

std::string system_temp_root() {
  const char* dir = std::getenv("TMPDIR");
  // An unset, empty or relative TMPDIR falls through to /tmp.
  if (dir != nullptr && dir[0] == '/') return dir;
  return "/tmp";
}

std::expected<std::string, std::string> private_temp_dir(std::string_view temp_root) {
  return own_folder(join(temp_root, fmt::format("quorin-{}", ::geteuid())), true);
}

std::expected<std::string, std::string> private_subfolder(std::string_view parent, std::string_view name) {
  return own_folder(join(parent, name), false);
}

bool create_new_file(const std::string& path, std::string_view content) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  std::size_t done = 0;
  while (done < content.size()) {
    const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  // A write error can surface as late as close, so a failed close counts as a failed file.
  const bool closed = ::close(fd) == 0;
  if (done == content.size() && closed) return true;
  ::unlink(path.c_str());
  return false;
}

EntryFacts entry_facts(const std::string& path) {
  struct stat st{};
  if (::lstat(path.c_str(), &st) != 0) return {};
  if (!S_ISREG(st.st_mode)) return {EntryFacts::Kind::Other, 0};
  return {EntryFacts::Kind::Regular, static_cast<std::uint64_t>(st.st_size)};
}

}  // namespace quorin::platform
