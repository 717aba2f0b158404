/*
 * Serves byte ranges to a tag reader from memory or from a descriptor that FileTagSource owns
 * until its destruction. Both read_at versions clip the request to the known size, which for a
 * file is taken once, in open.
 */
#include "preview/tag_source.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace quorin::preview {

std::vector<std::uint8_t> MemoryTagSource::read_at(std::uint64_t offset, std::uint64_t length) {
  if (offset >= bytes_.size()) return {};
  const std::uint64_t n = std::min<std::uint64_t>(length, bytes_.size() - offset);
  const auto* from = bytes_.data() + offset;
  return {from, from + n};
}

std::optional<FileTagSource> FileTagSource::open(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  // Checking the open descriptor and not the path makes the answer hold for the very file that is
  // read later.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  return FileTagSource(fd, static_cast<std::uint64_t>(st.st_size));
}

// The moved-from object gets -1 so that its destructor leaves the descriptor to the new owner.
FileTagSource::FileTagSource(FileTagSource&& other) noexcept : fd_(other.fd_), size_(other.size_) { other.fd_ = -1; }

FileTagSource::~FileTagSource() {
  if (fd_ >= 0) ::close(fd_);
}

std::vector<std::uint8_t> FileTagSource::read_at(std::uint64_t offset, std::uint64_t length) {
  if (offset >= size_) return {};
  std::vector<std::uint8_t> out(static_cast<std::size_t>(std::min<std::uint64_t>(length, size_ - offset)));
  std::size_t have = 0;
  while (have < out.size()) {
    const ssize_t n = ::pread(fd_, out.data() + have, out.size() - have, static_cast<off_t>(offset + have));
    if (n < 0 && errno == EINTR) continue;
    // Zero here means the file is now shorter than size_; the bytes already read are kept.
    if (n <= 0) break;
    have += static_cast<std::size_t>(n);
  }
  out.resize(have);
  return out;
}

}  // namespace quorin::preview
