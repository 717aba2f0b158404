#pragma once

#include <sys/stat.h>

#include <string>
#include <vector>

namespace quorin::ops {

// What counting the work of a transfer saw of one entry: its status and, for
// a folder it read, its entries. The copy that follows walks this instead of
// reading every folder and every entry's status a second time.
struct ListedEntry {
  std::string name;
  mode_t mode = 0;  // 0: the entry could not be read
  off_t size = 0;
  timespec modified{};
  // For a folder: who it was and when it last changed, to tell whether the
  // listing still holds when the copy gets there.
  dev_t device = 0;
  ino_t inode = 0;
  timespec changed{};
  bool listed = false;  // a folder whose entries were read into `children`
  std::vector<ListedEntry> children;

  // The facts as a status record (fields not kept are zero).
  struct stat as_stat() const {
    struct stat st {};
    st.st_mode = mode;
    st.st_size = size;
    st.st_mtim = modified;
    st.st_dev = device;
    st.st_ino = inode;
    st.st_ctim = changed;
    return st;
  }
  // Whether this listing still describes the open folder with status `now`:
  // the same folder, with no entry added, removed or renamed since.
  bool still_lists(const struct stat& now) const {
    const auto same = [](const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; };
    return listed && device == now.st_dev && inode == now.st_ino && same(modified, now.st_mtim) &&
           same(changed, now.st_ctim);
  }
};

}  // namespace quorin::ops
