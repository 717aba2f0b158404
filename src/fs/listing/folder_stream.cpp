/*
 * Reads a folder through a POSIX directory stream: one function opens it and hands ownership to
 * the caller, the other steps through it, each returned item staying valid only until the next
 * read of that stream.
 */
#include "fs/listing/folder_stream.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace quorin::fs {

std::expected<FolderStream, IoError> open_folder_stream(std::string_view folder) {
  if (folder.find('\0') != std::string_view::npos) {
    return std::unexpected(IoError{.kind = IoErrorKind::InvalidInput, .os_error = std::nullopt});
  }
  const std::string path(folder);
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return std::unexpected(io_error_from_errno(errno));
  FolderStream dir(::fdopendir(fd));
  if (!dir) {
    // close may overwrite errno, so the fdopendir error is saved first.
    const int error = errno;
    ::close(fd);
    return std::unexpected(io_error_from_errno(error));
  }
  return dir;
}

std::expected<const dirent*, IoError> next_folder_item(DIR* dir) {
  for (;;) {
    // readdir returns null both at the end and on failure; only an errno cleared beforehand tells
    // them apart.
    errno = 0;
    const dirent* item = ::readdir(dir);
    if (item == nullptr) {
      if (errno != 0) return std::unexpected(io_error_from_errno(errno));
      return nullptr;
    }
    const std::string_view name(item->d_name);
    if (name != "." && name != "..") return item;
  }
}

}  // namespace quorin::fs
