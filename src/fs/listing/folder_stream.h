#pragma once

#include <dirent.h>

#include <expected>
#include <memory>
#include <string_view>

#include "base/dir_closer.h"
#include "fs/locations/io_error.h"

namespace quorin::fs {

using FolderStream = std::unique_ptr<DIR, base::DirCloser>;

// Opens a folder to read its items. A path holding a NUL byte would be cut
// short there and open some other folder: it is refused as invalid input.
std::expected<FolderStream, IoError> open_folder_stream(std::string_view folder);

// The folder's next item other than "." and ".."; null at the end. A read
// that fails midway (a failing disk, a dropped network mount, an unplugged
// device) is an error: part of a folder must not pass for all of it.
std::expected<const dirent*, IoError> next_folder_item(DIR* dir);

}  // namespace quorin::fs
