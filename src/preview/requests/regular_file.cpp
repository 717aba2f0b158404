/*
 * Opens a path for reading and hands it on only once the descriptor has proved to be a regular
 * file; every other outcome becomes a failure code. The object owns the descriptor from the open
 * until its destructor, and a move hands that ownership over.
 */
#include "preview/requests/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace quorin::preview {

std::string_view describe(ReadFailure failure) {
  switch (failure) {
    case ReadFailure::CannotOpen: return "cannot open";
    case ReadFailure::NotRegularFile: return "not a regular file";
    case ReadFailure::TooLarge: return "too large";
    case ReadFailure::ReadFailed: return "read failed";
  }
  return "cannot open";
}

std::expected<RegularFile, ReadFailure> RegularFile::open(const std::string& path) {
  // Non-blocking so that opening a named pipe returns at once; no
  // controlling terminal from a terminal device.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return std::unexpected(ReadFailure::CannotOpen);
  // From here on the object owns the descriptor, so each early return below closes it.
  RegularFile file(fd, 0);
  struct stat st {};
  if (::fstat(fd, &st) != 0) return std::unexpected(ReadFailure::CannotOpen);
  if (!S_ISREG(st.st_mode)) return std::unexpected(ReadFailure::NotRegularFile);
  file.size_ = static_cast<std::uint64_t>(st.st_size);
  // Reads of a regular file wait for the disk as usual.
  const int flags = ::fcntl(fd, F_GETFL);
  // F_SETFL replaces the whole set of status flags, so the current ones are read first and only
  // O_NONBLOCK is taken out.
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) return std::unexpected(ReadFailure::CannotOpen);
  return file;
}

// The source is left with -1, which its destructor skips, so the descriptor is closed once.
RegularFile::RegularFile(RegularFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), size_(other.size_) {}

RegularFile& RegularFile::operator=(RegularFile&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    size_ = other.size_;
  }
  return *this;
}

RegularFile::~RegularFile() {
  if (fd_ >= 0) ::close(fd_);
}

// "self" is the process that uses the path, and the entry lasts only while this object keeps the
// descriptor open.
std::string RegularFile::descriptor_path() const { return "/proc/self/fd/" + std::to_string(fd_); }

}  // namespace quorin::preview
