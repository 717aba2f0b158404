/*
 * Lists the entries below a folder with an explicit stack instead of recursion. Each folder popped
 * is opened, its entries are sorted out by type, and accepted subfolders go both into the result
 * and onto the stack; the root itself is not in the result.
 */
#include "store/finder/tag_import_walk.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

namespace quorin::store {
namespace {

struct DirCloser {
  void operator()(DIR* dir) const { ::closedir(dir); }
};

std::string joined(const std::string& folder, const char* name) {
  std::string path = folder;
  if (!path.ends_with('/')) path += '/';
  path += name;
  return path;
}

}  // namespace

std::vector<std::string> tag_import_candidates(const std::string& root, std::size_t limit) {
  std::vector<std::string> found;
  struct stat root_stat {};
  if (::stat(root.c_str(), &root_stat) != 0 || !S_ISDIR(root_stat.st_mode)) return found;
  std::vector<std::string> folders{root};
  while (!folders.empty() && found.size() < limit) {
    const std::string folder = std::move(folders.back());
    folders.pop_back();
    // O_NOFOLLOW makes the open fail if a listed folder has been replaced by a link in the
    // meantime.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) continue;
    std::unique_ptr<DIR, DirCloser> dir(::fdopendir(fd));
    // A successful fdopendir takes over the descriptor and closedir closes it; after a failure it
    // must be closed here.
    if (!dir) {
      ::close(fd);
      continue;
    }
    while (const dirent* item = ::readdir(dir.get())) {
      if (item->d_name[0] == '.') continue;  // ".", ".." and hidden entries
      if (found.size() >= limit) break;
      unsigned char type = item->d_type;
      struct stat st {};
      // Folders need st_dev for the file system test below and unknown types need the mode; other
      // entries are spared the extra call.
      const bool need_stat = type == DT_DIR || type == DT_UNKNOWN;
      if (need_stat) {
        if (::fstatat(::dirfd(dir.get()), item->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISLNK(st.st_mode) ? DT_LNK : DT_REG;
      }
      if (type == DT_LNK) continue;
      std::string path = joined(folder, item->d_name);
      if (type == DT_DIR) {
        if (st.st_dev != root_stat.st_dev) continue;
        folders.push_back(path);
      }
      found.push_back(std::move(path));
    }
  }
  return found;
}

}  // namespace quorin::store
