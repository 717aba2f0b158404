#pragma once

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>

namespace quorin::preview {

// Why a decoder got no bytes from a file.
enum class ReadFailure : std::uint8_t {
  CannotOpen,      // missing, no permission, or the open itself failed
  NotRegularFile,  // a named pipe, a device, a socket or a folder
  TooLarge,        // over what the reader takes
  ReadFailed,      // an error while reading
};

// The words for a failure, for logs and test messages.
std::string_view describe(ReadFailure failure);

// A file a decoder reads, opened so that nothing but a regular file is ever
// read: the open cannot wait (a named pipe with no writer would hold the
// thread for ever) and the kind is checked on the descriptor before the
// first read. Every preview reader opens its file through this.
class RegularFile {
 public:
  // Fails with CannotOpen or NotRegularFile.
  static std::expected<RegularFile, ReadFailure> open(const std::string& path);

  RegularFile(RegularFile&& other) noexcept;
  RegularFile& operator=(RegularFile&& other) noexcept;
  RegularFile(const RegularFile&) = delete;
  RegularFile& operator=(const RegularFile&) = delete;
  ~RegularFile();

  int descriptor() const { return fd_; }
  // The size when opened.
  std::uint64_t size() const { return size_; }
  // A name for this very file, for libraries that open by name only: the
  // descriptor's entry under /proc, so a file swapped in meanwhile is never
  // read in its place.
  std::string descriptor_path() const;

 private:
  RegularFile(int fd, std::uint64_t size) : fd_(fd), size_(size) {}
  int fd_ = -1;
  std::uint64_t size_ = 0;
};

}  // namespace quorin::preview
