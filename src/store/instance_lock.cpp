#include "store/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <sys/stat.h>

#include <cerrno>

#include <fmt/format.h>

#include "base/exit_log.h"

namespace quorin::store {

InstanceLock::~InstanceLock() {
  if (fd_ >= 0) ::close(fd_);
}

namespace {

std::optional<InstanceLock> refuse(const std::filesystem::path& file, const char* what) {
  base::exit_log(fmt::format("{} is {}; running as a second instance", file.string(), what));
  return std::nullopt;
}

}  // namespace

std::optional<InstanceLock> try_instance_lock(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / kInstanceLockName;
  // O_CLOEXEC: a program we start must not inherit the lock and keep it
  // after we quit. O_NOFOLLOW: the lock file is never reached through a link.
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
  if (fd < 0) {
    // A folder or a link in the lock's place must not turn locking off:
    // this instance then stays out of the shared stores' way.
    if (errno == EISDIR || errno == ELOOP) return refuse(file, errno == EISDIR ? "a folder" : "a link");
    return InstanceLock(-1);
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return refuse(file, "not a regular file");
  }
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    const bool held_elsewhere = errno == EWOULDBLOCK;
    ::close(fd);
    if (held_elsewhere) return std::nullopt;
    return InstanceLock(-1);
  }
  return InstanceLock(fd);
}

}  // namespace quorin::store
