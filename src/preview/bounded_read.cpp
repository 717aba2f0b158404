/*
 * Reads a regular file into memory, checking its type and size on the open descriptor before
 * allocating, so the file that was checked is the one that is read.
 */
#include "preview/bounded_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace quorin::preview {

std::optional<std::vector<std::uint8_t>> read_file_capped(const std::string& path, std::uint64_t cap) {
  // O_NOCTTY keeps a terminal device at this path from becoming the controlling terminal.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  std::optional<std::vector<std::uint8_t>> out;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<std::uint64_t>(st.st_size) <= cap) {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(st.st_size));
    std::size_t have = 0;
    bool failed = false;
    // A file that grows while read is cut at its size when opened.
    while (have < bytes.size()) {
      const ssize_t n = ::read(fd, bytes.data() + have, bytes.size() - have);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        // Reaching the end early is no failure: a file cut from 100 to 60 bytes meanwhile yields
        // 60.
        failed = n < 0;
        break;
      }
      have += static_cast<std::size_t>(n);
    }
    if (!failed) {
      bytes.resize(have);
      out = std::move(bytes);
    }
  }
  ::close(fd);
  return out;
}

}  // namespace quorin::preview
