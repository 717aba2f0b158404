/*
 * Totals what lies below one folder by recursive descent. One Walk object carries the counters
 * through the whole recursion: read_folder adds a folder's own items to them and hands back the
 * sub-folder names, and walk turns those names into paths and recurses. Read failures are recorded
 * in the totals and do not stop the walk. A cancelled walk returns what it had counted so far
 * without clearing `complete`, so a caller has to test the token itself.
 */
#include "fs/stats/dir_stats_walk.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <utility>
#include <vector>

#include "base/saturating.h"
#include "fs/listing/hidden_rules.h"
#include "store/settings/settings_table.h"

namespace quorin::fs {

namespace {

// A folder that is forbidden or went away while the walk ran counts as
// empty; anything else means the totals are not the folder's.
bool is_benign_open_error(int error) { return error == EACCES || error == ENOENT || error == ENOTDIR; }

// Holds references to the caller's arguments, so it must not outlive the walk_dir_stats call that
// builds it.
struct Walk {
  const WalkVisibility& visibility;
  const base::CancelToken& cancel;
  const std::function<void(const WalkTotals&)>& progress;
  WalkTotals totals;
  std::uint64_t last_reported = 0;

  void count_item() {
    const std::uint64_t counted = base::saturating_add(totals.folders, totals.files);
    // With a step of 100 and nothing reported yet, counts up to 99 return here; 100 is reported
    // and remembered, and the next report comes at 200.
    if (counted <= last_reported + (kWalkProgressStep - 1)) return;
    last_reported = counted;
    if (!cancel.cancelled() && progress) progress(totals);
  }

  // Reads the folder's items, counting files and sub-folders, and returns
  // the names of the sub-folders to enter. The folder is closed on return.
  std::vector<std::string> read_folder(const std::string& path) {
    std::vector<std::string> folders;
    // O_NOFOLLOW keeps the walk from entering a sub-folder that was replaced by a link after its
    // parent was read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
      if (!is_benign_open_error(errno)) totals.complete = false;
      return folders;
    }
    // On success the stream owns the descriptor and closedir releases it; on failure the
    // descriptor is still ours to close.
    DIR* dir = ::fdopendir(fd);
    if (dir == nullptr) {
      ::close(fd);
      totals.complete = false;
      return folders;
    }
    const HiddenRules hidden = hidden_rules_from(visibility.rules, visibility.mode, path);
    const int dfd = ::dirfd(dir);
    for (;;) {
      if (cancel.cancelled()) break;
      // readdir returns null both at the end and on an error, and only errno tells them apart, so
      // it is cleared before each call. After an error the names read so far are still returned
      // and walked.
      errno = 0;
      const dirent* item = ::readdir(dir);
      if (item == nullptr) {
        if (errno != 0) totals.complete = false;
        break;
      }
      const std::string_view name = item->d_name;
      if (name == "." || name == "..") continue;
      if (is_hidden(hidden, name)) continue;
      unsigned char type = item->d_type;
      struct stat st {};
      bool have_stat = false;
      if (type == DT_UNKNOWN || type == DT_REG) {
        // The type is unknown on some file systems; a file needs its length.
        if (::fstatat(dfd, item->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0) {
          have_stat = true;
          if (type == DT_UNKNOWN) {
            // DT_FIFO stands in here for every remaining kind, since all of them end in the same
            // skipping branch below.
            type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISREG(st.st_mode) ? DT_REG : S_ISLNK(st.st_mode) ? DT_LNK : DT_FIFO;
          }
        } else if (type == DT_UNKNOWN) {
          continue;
        }
      }
      if (type == DT_DIR) {
        totals.folders = base::saturating_add(totals.folders, 1);
        folders.emplace_back(name);
      } else if (type == DT_REG) {
        totals.files = base::saturating_add(totals.files, 1);
        // A file whose status could not be read still counts as a file but adds no bytes.
        if (have_stat) totals.size = base::saturating_add(totals.size, static_cast<std::uint64_t>(st.st_size));
      } else {
        continue;  // links are neither counted nor followed; nor are pipes, sockets and devices
      }
      count_item();
    }
    ::closedir(dir);
    return folders;
  }

  void walk(const std::string& path, int depth) {
    // The starting folder is depth 0, so depth 511 is still read; its sub-folders arrive here as
    // depth 512, already counted by their parent, and return.
    if (depth > kWalkDepthLimit || cancel.cancelled()) return;
    const std::vector<std::string> folders = read_folder(path);
    std::string child = path;
    if (!child.ends_with('/')) child += '/';
    // One buffer serves all the children: for "/a" it becomes "/a/" with a base of 3, grows to
    // "/a/b", and is cut back to "/a/" before the next name. The root "/" gets no second slash.
    const std::size_t base = child.size();
    for (const std::string& name : folders) {
      if (cancel.cancelled()) return;
      child.resize(base);
      child += name;
      walk(child, depth + 1);
    }
  }
};

}  // namespace

WalkVisibility current_walk_visibility() {
  return WalkVisibility{.mode = store::visibility_mode(), .rules = store::current_hide_rule_set()};
}

WalkTotals walk_dir_stats(const std::string& folder, const WalkVisibility& visibility,
                          const base::CancelToken& cancel,
                          const std::function<void(const WalkTotals&)>& progress) {
  Walk walk{.visibility = visibility, .cancel = cancel, .progress = progress, .totals = {}, .last_reported = 0};
  walk.walk(folder, 0);
  return walk.totals;
}

}  // namespace quorin::fs
