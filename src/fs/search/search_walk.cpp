/*
 * Walks a folder tree and sends a hit for each matching name. Each call reads one folder
 * completely, collects its sub-folders, closes the handle and only then descends, on the pool when
 * there are several. The calls share the context's hit counter and cancel flag, so reaching the
 * limit in one branch stops the others at their next check. A folder that cannot be opened ends
 * its own branch only.
 */
#include "fs/search/search_walk.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "base/dir_closer.h"
#include "base/utf8.h"
#include "fs/listing/hidden_rules.h"
#include "fs/rows/name_match.h"

namespace quorin::fs {

namespace {

bool should_stop(const WalkContext& c) {
  return c.cancel->load(std::memory_order_relaxed) || c.hits->load(std::memory_order_relaxed) >= c.limit;
}

std::string entry_path(const std::string& folder, const char* name) {
  std::string path = folder;
  if (path.empty() || path.back() != '/') path.push_back('/');
  path += name;
  return path;
}

// The item's kind without following links: 'd', 'f', or 0 for anything else
// (links included) or when it cannot be read.
char item_kind(DIR* dir, const dirent& item) {
  unsigned char type = item.d_type;
  // Some file systems leave d_type unset, and then the kind has to come from a stat that does not
  // follow links.
  if (type == DT_UNKNOWN) {
    struct stat st{};
    if (::fstatat(::dirfd(dir), item.d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) return 0;
    if (S_ISDIR(st.st_mode)) return 'd';
    if (S_ISREG(st.st_mode)) return 'f';
    return 0;
  }
  if (type == DT_DIR) return 'd';
  if (type == DT_REG) return 'f';
  return 0;
}

}  // namespace

void search_walk(const std::string& folder, unsigned depth, const WalkContext& context) {
  if (depth >= kMaxSearchDepth || should_stop(context)) return;
  std::unique_ptr<DIR, base::DirCloser> dir(::opendir(folder.c_str()));
  if (!dir) return;
  const HiddenRules rules = hidden_rules_from(context.hide_rules, context.visibility_mode, folder);
  FuzzyScratch scratch;
  std::vector<std::string> subfolders;
  while (const dirent* item = ::readdir(dir.get())) {
    if (should_stop(context)) return;
    const std::string_view raw = item->d_name;
    if (raw == "." || raw == "..") continue;
    const std::string name = base::utf8_lossy(raw);
    // A hidden folder is left out here before it can join subfolders, so nothing below it is
    // searched either.
    if (is_hidden(rules, name)) continue;
    const char kind = item_kind(dir.get(), *item);
    if (kind == 0) continue;
    // Built from the raw bytes, not the repaired name, so a name that is not valid UTF-8 still
    // gives a path that opens.
    const std::string path = entry_path(folder, item->d_name);
    if (const auto score = name_match_score(*context.matcher, name, scratch)) {
      // Workers may pass should_stop together at 499 of 500; the counter then lets one of them
      // send and turns the rest away.
      if (!take_hit(*context.hits, context.limit)) return;
      SearchHit hit{.path = path, .name = name, .score = *score, .is_folder = kind == 'd'};
      struct stat st{};
      // If the item vanished since it was listed, the hit still goes out, without time or size.
      if (::fstatat(::dirfd(dir.get()), item->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0) {
        hit.modified = FileTime{.seconds = st.st_mtim.tv_sec, .nanoseconds = static_cast<std::uint32_t>(st.st_mtim.tv_nsec)};
        if (kind == 'f') hit.size = static_cast<std::uint64_t>(st.st_size);
      }
      context.sink.send(std::move(hit));
    }
    if (kind == 'd') subfolders.push_back(path);
  }
  dir.reset();  // closed before descending, so deep trees hold few handles
  if (subfolders.empty()) return;
  // A lone sub-folder stays on this thread, since there is nothing to run beside it.
  if (subfolders.size() == 1 || context.pool == nullptr) {
    for (const std::string& sub : subfolders) search_walk(sub, depth + 1, context);
    return;
  }
  std::vector<base::WorkerPool::Job> jobs;
  jobs.reserve(subfolders.size());
  for (std::string& sub : subfolders) {
    // The job owns its path but borrows the context, so run_all must not return before its jobs
    // have finished.
    jobs.push_back([&context, depth, sub = std::move(sub)] { search_walk(sub, depth + 1, context); });
  }
  context.pool->run_all(std::move(jobs));
}

}  // namespace quorin::fs
