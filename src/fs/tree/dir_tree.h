#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace quorin::fs {

using TreeNodeId = std::uint32_t;

// Ids are handed out from 0 up to this one; after it no new folder gets one.
inline constexpr TreeNodeId kLastTreeNodeId = 0xFFFF'FFFE;
// A folder keeps at most this many sub-folders in the tree ...
inline constexpr std::size_t kTreeChildrenKept = 100;
// ... from at most this many collected; the rest are only counted.
inline constexpr std::size_t kTreeSubfoldersCollected = 4000;
// Storing a listing while this many folders hold children forgets them all.
inline constexpr std::size_t kTreeNodesWithChildren = 1024;

// A sub-folder as the tree shows it.
struct TreeChild {
  std::string path;
  std::string name;  // the last path component
  bool operator==(const TreeChild&) const = default;
};

// A folder's known sub-folders (sorted by natural name order, shared
// without copying) and how many were left out of them.
struct TreeChildren {
  std::shared_ptr<const std::vector<TreeChild>> list;
  std::uint64_t left_out = 0;
};

// What the tree's reader needs from the rest of the program.
struct DirTreeHooks {
  // Whether hidden sub-folders count (the hidden-items mode shows them).
  std::function<bool()> include_hidden;
  // Tells the UI thread that the tree changed.
  std::function<void()> wake;
  // Runs the jobs in parallel and returns when all are done.
  std::function<void(std::vector<std::function<void()>>&)> run_parallel;
};

// The folder tree the sidebar shows: which folders have sub-folders and
// what they are. The UI thread only reads it and asks for what is missing;
// one background thread, "dir-tree", reads the disk and bumps the change
// counter whenever it stored something.
class DirTree {
 public:
  // `start_worker` false leaves the reading to `work_once` calls.
  explicit DirTree(DirTreeHooks hooks, bool start_worker = true);
  ~DirTree();
  DirTree(const DirTree&) = delete;
  DirTree& operator=(const DirTree&) = delete;

  std::uint64_t counter() const;
  // The folder's id, handed out on first sight; none for a path that is not
  // absolute and once the ids ran out.
  std::optional<TreeNodeId> node_id(std::string_view path);
  std::optional<std::string> path_of(TreeNodeId id) const;
  // The folder's children are known.
  bool has(TreeNodeId id) const;
  std::optional<TreeChildren> children(TreeNodeId id) const;
  // Whether the folder has sub-folders, when a listing or a probe told.
  std::optional<bool> has_subfolders(TreeNodeId id) const;

  // Asks for the folder's children unless they are known or already asked.
  void request_children(TreeNodeId id);
  // Asks whether the folder has sub-folders, unless that is known, its
  // children are, or it was already asked.
  void request_probe(TreeNodeId id);
  // Forgets what is known under a folder that changed on disk.
  void invalidate(std::string_view path);
  // Forgets every folder's children and flags (the hidden-items mode
  // changed, so all of them may be wrong).
  void forget_all();

  // One step of the reader: one queued listing, else every queued probe.
  // False when nothing was queued.
  bool work_once();

 private:
  void wake_worker(std::unique_lock<std::mutex>& lock);
  void run_worker();
  void list_node(TreeNodeId id, const std::string& path, bool include_hidden);
  void probe_nodes(std::vector<TreeNodeId> ids, bool include_hidden);
  std::vector<bool> probe_all(const std::vector<std::string>& paths, bool include_hidden);
  std::optional<TreeNodeId> node_id_locked(std::string_view path);

  DirTreeHooks hooks_;
  const bool start_worker_;

  mutable std::mutex mutex_;
  std::condition_variable ready_;
  std::unordered_map<std::string, TreeNodeId> ids_;
  std::vector<std::string> paths_;
  std::unordered_map<TreeNodeId, TreeChildren> children_;
  std::unordered_map<TreeNodeId, bool> has_subfolders_;
  std::deque<TreeNodeId> listing_queue_;
  std::unordered_set<TreeNodeId> listing_requested_;
  std::vector<TreeNodeId> probe_queue_;
  std::unordered_set<TreeNodeId> probe_requested_;
  std::uint64_t counter_ = 0;
  bool thread_started_ = false;
  bool stopping_ = false;
  std::thread worker_;
};

// The process-wide tree, built on first use with the program's hooks.
DirTree& dir_tree();
// The application connects how the tree's reader wakes the UI thread.
void set_dir_tree_wake(std::function<void()> wake);

// The process-wide tree by the names its users know.
bool dir_tree_has(TreeNodeId id);
void request_dir_tree_children(TreeNodeId id);
void invalidate_dir_tree_node(std::string_view path);

}  // namespace quorin::fs
