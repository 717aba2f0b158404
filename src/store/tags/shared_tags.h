#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "store/tags/tag_paths.h"
#include "store/tags/tag_store.h"

namespace quorin::store {

// The process-wide tag store behind its reader-writer lock. It holds the
// default tags until tags.ini is loaded. The dirty flag says tags.ini must be
// written; save_tags takes it in one exchange, so a change made while the
// file is written marks it again.
struct SharedTags {
  std::shared_mutex mutex;
  TagStore store = default_tag_store();
  std::atomic<bool> dirty{false};
};
SharedTags& shared_tags();

// Runs `read` on the store under the shared lock.
template <class Read>
decltype(auto) read_tags(Read&& read) {
  SharedTags& shared = shared_tags();
  std::shared_lock lock(shared.mutex);
  return std::forward<Read>(read)(std::as_const(shared.store));
}

// Runs `change` on the store under the write lock and marks the file dirty
// when the store's revision moved.
template <class Change>
decltype(auto) change_tags(Change&& change) {
  SharedTags& shared = shared_tags();
  std::unique_lock lock(shared.mutex);
  struct MarkWhenChanged {
    SharedTags& shared;
    std::uint64_t before;
    ~MarkWhenChanged() {
      if (shared.store.revision != before) shared.dirty.store(true, std::memory_order_release);
    }
  } mark{shared, shared.store.revision};
  return std::forward<Change>(change)(shared.store);
}

std::uint64_t tags_revision();
// The tag's display name; "Untitled Tag" for an id that names no tag.
std::string tag_name_by_id(std::uint32_t id);
// The tag dots of a row (see the pure path_tag_colors).
TagColors path_tag_colors(std::string_view path);

bool tags_dirty();

// Puts a store in place at start-up, clean, and lets file operations move and
// forget its paths (move_path_tags, forget_path_tags).
void install_tag_store(TagStore store);
// Reads tags.ini (absent or unreadable: the default tags) and installs it.
void load_tag_store();

// Writes tags.ini when the store is dirty. A failed write sets the flag
// again and is logged, so the change is not lost.
void save_tags();

// Tests: the default store, clean, and file operations no longer reach it.
void reset_tag_store_for_tests();

}  // namespace quorin::store
