/*
 * Loads a regular file into memory in one go, checking its size against the cap before the buffer
 * is allocated, so an oversized file costs no memory and no read.
 */
#include "preview/requests/bounded_read.h"

#include <unistd.h>

#include <cerrno>

namespace quorin::preview {

std::expected<std::vector<std::uint8_t>, ReadFailure> read_file_capped(const std::string& path, std::uint64_t cap) {
  auto file = RegularFile::open(path);
  if (!file) return std::unexpected(file.error());
  if (file->size() > cap) return std::unexpected(ReadFailure::TooLarge);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(file->size()));
  std::size_t have = 0;
  // A file that grows while read is cut at its size when opened.
  while (have < bytes.size()) {
    const ssize_t n = ::read(file->descriptor(), bytes.data() + have, bytes.size() - have);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::unexpected(ReadFailure::ReadFailed);
    // End of file before the expected size means the file shrank after opening; the resize below
    // then drops the unfilled tail.
    if (n == 0) break;
    have += static_cast<std::size_t>(n);
  }
  bytes.resize(have);
  return bytes;
}

}  // namespace quorin::preview
