/*
 * Reads a file through a raw descriptor in 64 KiB pieces until read returns 0, so the size need
 * not be known first.
 */
#include "base/read_whole_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace quorin::base {

std::optional<std::string> read_whole_file(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string bytes;
  char buffer[65536];
  while (true) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    // A signal can interrupt a read before any data arrives; that is retried, not failed.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return bytes;
}

}  // namespace quorin::base
