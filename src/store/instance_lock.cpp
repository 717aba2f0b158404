#include "store/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace quorin::store {

InstanceLock::~InstanceLock() {
  if (fd_ >= 0) ::close(fd_);
}

std::optional<InstanceLock> try_instance_lock(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / kInstanceLockName;
  // O_CLOEXEC: a program we start must not inherit the lock and keep it
  // after we quit. O_NOFOLLOW: the lock file is never reached through a link.
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return InstanceLock(-1);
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
