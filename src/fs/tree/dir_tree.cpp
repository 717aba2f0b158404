/*
 * Answers from memory which folders have sub-folders and what they are, while a worker reads the
 * disk. A request queues an id, starts the worker on first use and wakes it; the worker takes one
 * listing, or else the whole batch of probes, reads without the lock, stores the answer under it,
 * raises the counter and calls the wake hook. A listing also probes each child it keeps, so the
 * children's flags arrive with it. mutex_ guards the maps, queues and flags, and parallel probe
 * jobs write only to their own answer slot.
 */
#include "fs/tree/dir_tree.h"

#include <algorithm>
#include <latch>
#include <utility>

#include "base/named_thread.h"
#include "base/utf8.h"
#include "base/worker_pool.h"
#include "fs/rows/natural_compare.h"
#include "fs/tree/tree_subfolders.h"
#include "store/settings/settings_table.h"

namespace quorin::fs {

namespace {

// Ids are keyed by the exact path text, so the root must give "/home" and not "//home", which
// would count as another folder.
std::string child_path(std::string_view folder, std::string_view name) {
  std::string path(folder);
  if (!path.ends_with('/')) path += '/';
  path += name;
  return path;
}

// The sub-folders of one folder as the tree keeps them: sorted, at most
// 100, with the count of those left out.
struct CollectedChildren {
  std::vector<TreeChild> kept;
  std::uint64_t left_out = 0;
};

// Collecting stops at 4000 in read order, and sorting then picks the first 100 of those. A folder
// of 4500 sub-folders counts 500 while reading and 3900 at the cut, so left_out is 4400. A folder
// that cannot be opened comes out empty.
CollectedChildren collect_subfolders(const std::string& folder, bool include_hidden) {
  CollectedChildren out;
  read_tree_folder(folder, [&](const TreeItem& item) {
    if (!is_tree_subfolder(item, include_hidden)) return true;
    if (out.kept.size() >= kTreeSubfoldersCollected) {
      ++out.left_out;
    } else {
      // The path keeps the raw bytes needed to open the folder; only the shown name is made valid
      // UTF-8.
      out.kept.push_back(TreeChild{.path = child_path(folder, item.name), .name = base::utf8_lossy(item.name)});
    }
    return true;
  });
  std::sort(out.kept.begin(), out.kept.end(),
            [](const TreeChild& a, const TreeChild& b) { return natural_compare(a.name, b.name) < 0; });
  if (out.kept.size() > kTreeChildrenKept) {
    out.left_out += out.kept.size() - kTreeChildrenKept;
    out.kept.resize(kTreeChildrenKept);
  }
  return out;
}

void run_on_general_pool(std::vector<std::function<void()>>& jobs) {
  if (jobs.size() <= 1) {
    for (auto& job : jobs) job();
    return;
  }
  std::latch done(static_cast<std::ptrdiff_t>(jobs.size()));
  for (auto& job : jobs) {
    // The jobs refer to the caller's vector and to the latch on this stack, so this must not
    // return before the wait below ends.
    base::general_pool().spawn([&job, &done] {
      job();
      done.count_down();
    });
  }
  done.wait();
}

std::mutex& wake_mutex() {
  static std::mutex m;
  return m;
}

std::function<void()>& wake_hook() {
  static std::function<void()> hook;
  return hook;
}

}  // namespace

DirTree::DirTree(DirTreeHooks hooks, bool start_worker) : hooks_(std::move(hooks)), start_worker_(start_worker) {
  if (!hooks_.run_parallel) hooks_.run_parallel = run_on_general_pool;
  if (!hooks_.include_hidden) hooks_.include_hidden = [] { return false; };
}

DirTree::~DirTree() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  ready_.notify_all();
  // The worker looks at stopping_ only after work_once finds both queues empty, so the join also
  // waits for work already queued.
  if (worker_.joinable()) worker_.join();
}

std::uint64_t DirTree::counter() const {
  std::lock_guard lock(mutex_);
  return counter_;
}

// The caller holds mutex_, which one thread cannot lock twice. An id is the path's index in
// paths_, and entries are never removed, so an id handed out stays good for the life of the tree.
std::optional<TreeNodeId> DirTree::node_id_locked(std::string_view path) {
  if (const auto found = ids_.find(std::string(path)); found != ids_.end()) return found->second;
  if (paths_.size() > kLastTreeNodeId) return std::nullopt;
  const auto id = static_cast<TreeNodeId>(paths_.size());
  paths_.emplace_back(path);
  ids_.emplace(std::string(path), id);
  return id;
}

std::optional<TreeNodeId> DirTree::node_id(std::string_view path) {
  // Only real folders are tree nodes; virtual places have no sub-folders.
  if (!path.starts_with('/')) return std::nullopt;
  std::lock_guard lock(mutex_);
  return node_id_locked(path);
}

std::optional<std::string> DirTree::path_of(TreeNodeId id) const {
  std::lock_guard lock(mutex_);
  if (id >= paths_.size()) return std::nullopt;
  return paths_[id];
}

bool DirTree::has(TreeNodeId id) const {
  std::lock_guard lock(mutex_);
  return children_.contains(id);
}

// The copy shares the list, so a caller can go on reading it after the tree replaces or forgets
// the entry.
std::optional<TreeChildren> DirTree::children(TreeNodeId id) const {
  std::lock_guard lock(mutex_);
  const auto found = children_.find(id);
  if (found == children_.end()) return std::nullopt;
  return found->second;
}

std::optional<bool> DirTree::has_subfolders(TreeNodeId id) const {
  std::lock_guard lock(mutex_);
  const auto found = has_subfolders_.find(id);
  if (found == has_subfolders_.end()) return std::nullopt;
  return found->second;
}

// Expects the lock held and gives it back released, so callers touch no guarded state after it.
void DirTree::wake_worker(std::unique_lock<std::mutex>& lock) {
  if (start_worker_ && !thread_started_) {
    // Once, even when the thread cannot start: requests then stay unanswered.
    thread_started_ = true;
    auto thread = base::spawn_named("dir-tree", [this] { run_worker(); });
    if (thread) worker_ = std::move(*thread);
  }
  lock.unlock();
  ready_.notify_one();
}

void DirTree::request_children(TreeNodeId id) {
  std::unique_lock lock(mutex_);
  if (children_.contains(id) || listing_requested_.contains(id)) return;
  listing_queue_.push_back(id);
  listing_requested_.insert(id);
  wake_worker(lock);
}

void DirTree::request_probe(TreeNodeId id) {
  std::unique_lock lock(mutex_);
  // A listing sets the folder's own flag too, so a known or pending one makes the probe needless.
  if (has_subfolders_.contains(id) || children_.contains(id) || probe_requested_.contains(id) ||
      listing_requested_.contains(id)) {
    return;
  }
  probe_queue_.push_back(id);
  probe_requested_.insert(id);
  wake_worker(lock);
}

void DirTree::invalidate(std::string_view path) {
  std::lock_guard lock(mutex_);
  const auto found = ids_.find(std::string(path));
  if (found == ids_.end()) return;
  const bool had_children = children_.erase(found->second) > 0;
  const bool had_flag = has_subfolders_.erase(found->second) > 0;
  if (had_children || had_flag) ++counter_;
}

void DirTree::forget_all() {
  std::lock_guard lock(mutex_);
  if (children_.empty() && has_subfolders_.empty()) return;
  children_.clear();
  has_subfolders_.clear();
  ++counter_;
}

std::vector<bool> DirTree::probe_all(const std::vector<std::string>& paths, bool include_hidden) {
  // Bytes rather than a vector of bool, whose packed bits would make parallel jobs write to the
  // same memory.
  std::vector<char> answers(paths.size(), 0);
  std::vector<std::function<void()>> jobs;
  jobs.reserve(paths.size());
  for (std::size_t i = 0; i < paths.size(); ++i) {
    jobs.emplace_back([&, i] { answers[i] = folder_has_subfolders(paths[i], include_hidden) ? 1 : 0; });
  }
  hooks_.run_parallel(jobs);
  return {answers.begin(), answers.end()};
}

void DirTree::list_node(TreeNodeId id, const std::string& path, bool include_hidden) {
  CollectedChildren collected = collect_subfolders(path, include_hidden);
  std::vector<std::string> child_paths;
  child_paths.reserve(collected.kept.size());
  for (const TreeChild& child : collected.kept) child_paths.push_back(child.path);
  const std::vector<bool> probes = probe_all(child_paths, include_hidden);

  {
    std::lock_guard lock(mutex_);
    // Drops the other folders' lists but not their flags; those folders are listed again when next
    // requested.
    if (children_.size() >= kTreeNodesWithChildren) children_.clear();
    has_subfolders_[id] = !collected.kept.empty() || collected.left_out > 0;
    auto kept = std::make_shared<std::vector<TreeChild>>();
    kept->reserve(collected.kept.size());
    for (std::size_t i = 0; i < collected.kept.size(); ++i) {
      const std::optional<TreeNodeId> child = node_id_locked(collected.kept[i].path);
      if (!child) continue;
      probe_requested_.erase(*child);
      has_subfolders_[*child] = probes[i];
      kept->push_back(std::move(collected.kept[i]));
    }
    children_[id] = TreeChildren{.list = std::move(kept), .left_out = collected.left_out};
    listing_requested_.erase(id);
    ++counter_;
  }
  // Called with the lock released, so the hook may ask the tree for its new content without
  // deadlock.
  if (hooks_.wake) hooks_.wake();
}

void DirTree::probe_nodes(std::vector<TreeNodeId> ids, bool include_hidden) {
  std::vector<std::string> paths;
  {
    std::lock_guard lock(mutex_);
    // An id never handed out gets an empty path to keep both vectors in step; its answer is thrown
    // away below.
    for (const TreeNodeId id : ids) paths.push_back(id < paths_.size() ? paths_[id] : std::string());
  }
  const std::vector<bool> answers = probe_all(paths, include_hidden);
  {
    std::lock_guard lock(mutex_);
    for (std::size_t i = 0; i < ids.size(); ++i) {
      probe_requested_.erase(ids[i]);
      if (!paths[i].empty()) has_subfolders_[ids[i]] = answers[i];
    }
    ++counter_;
  }
  if (hooks_.wake) hooks_.wake();
}

bool DirTree::work_once() {
  std::unique_lock lock(mutex_);
  if (!listing_queue_.empty()) {
    const TreeNodeId id = listing_queue_.front();
    listing_queue_.pop_front();
    if (id >= paths_.size()) {
      listing_requested_.erase(id);
      return true;
    }
    // Copied because paths_ may grow and move its strings once the lock is released.
    const std::string path = paths_[id];
    lock.unlock();
    list_node(id, path, hooks_.include_hidden());
    return true;
  }
  if (!probe_queue_.empty()) {
    // The whole batch leaves the queue, while its ids stay in probe_requested_ so that repeats are
    // refused until the answers are stored.
    std::vector<TreeNodeId> ids = std::exchange(probe_queue_, {});
    lock.unlock();
    probe_nodes(std::move(ids), hooks_.include_hidden());
    return true;
  }
  return false;
}

void DirTree::run_worker() {
  for (;;) {
    if (work_once()) continue;
    std::unique_lock lock(mutex_);
    ready_.wait(lock, [this] { return stopping_ || !listing_queue_.empty() || !probe_queue_.empty(); });
    if (stopping_) return;
  }
}

DirTree& dir_tree() {
  // Kept for the whole process: its reader may be inside a hung folder read
  // when the process ends, so it is never waited for.
  static DirTree* tree = new DirTree(DirTreeHooks{
      .include_hidden = [] { return store::visibility_mode() == 1 || store::visibility_mode() == 2; },
      .wake =
          [] {
            std::function<void()> wake;
            {
              std::lock_guard lock(wake_mutex());
              // Copied out so that the hook runs without wake_mutex held and may itself call
              // set_dir_tree_wake.
              wake = wake_hook();
            }
            if (wake) wake();
          },
      .run_parallel = {}});
  return *tree;
}

void set_dir_tree_wake(std::function<void()> wake) {
  std::lock_guard lock(wake_mutex());
  wake_hook() = std::move(wake);
}

bool dir_tree_has(TreeNodeId id) { return dir_tree().has(id); }
void request_dir_tree_children(TreeNodeId id) { dir_tree().request_children(id); }
void invalidate_dir_tree_node(std::string_view path) { dir_tree().invalidate(path); }

}  // namespace quorin::fs
