/*
 * Adds up file sizes with an explicit stack of folders still to read, so deep trees need no
 * recursion. Links add nothing, because symlink_status describes the link itself, and a folder
 * that fails to open still uses up one of the limited reads.
 */
#include "plugins/folder_size.h"

#include <limits>
#include <vector>

namespace quorin::plugins {

std::uint64_t folder_size(const std::filesystem::path& folder) {
  namespace stdfs = std::filesystem;
  std::uint64_t total = 0;
  std::vector<stdfs::path> stack{folder};
  std::size_t dirs_read = 0;
  while (!stack.empty() && dirs_read < kFolderSizeDirLimit) {
    const stdfs::path dir = std::move(stack.back());
    stack.pop_back();
    ++dirs_read;
    std::error_code ec;
    stdfs::directory_iterator it(dir, ec);
    if (ec) continue;
    for (; it != stdfs::directory_iterator(); it.increment(ec)) {
      if (ec) break;
      std::error_code entry_ec;
      const auto status = it->symlink_status(entry_ec);
      if (entry_ec) continue;
      if (stdfs::is_directory(status)) {
        stack.push_back(it->path());
        continue;
      }
      std::uint64_t size = 0;
      if (stdfs::is_regular_file(status)) {
        size = it->file_size(entry_ec);
        if (entry_ec) continue;
      }
      // Compares size with the room left before adding, because total + size could wrap round to a
      // small number.
      total = size > std::numeric_limits<std::uint64_t>::max() - total ? std::numeric_limits<std::uint64_t>::max()
                                                                      : total + size;
    }
  }
  return total;
}

}  // namespace quorin::plugins
