#include "store/bookmarks/shared_bookmarks.h"

#include <utility>

#include "store/settings/settings_reset_detail.h"

namespace quorin::store {
namespace {

struct SharedStore {
  std::mutex mutex;
  BookmarkStore store;
};

SharedStore& shared_store() {
  // Never destroyed: worker threads may still use it while the process exits.
  static auto* value = new SharedStore();
  return *value;
}

struct RemovedSlot {
  std::mutex mutex;
  std::optional<Bookmark> bookmark;
};

RemovedSlot& removed_slot() {
  // Never destroyed: worker threads may still use it while the process exits.
  static auto* value = new RemovedSlot();
  return *value;
}

}  // namespace

LockedBookmarkStore lock_bookmark_store() {
  SharedStore& shared = shared_store();
  return LockedBookmarkStore(shared.mutex, shared.store);
}

void replace_bookmark_store(BookmarkStore store) { *lock_bookmark_store() = std::move(store); }

BookmarkStore copy_bookmark_store() { return *lock_bookmark_store(); }

std::uint64_t bookmarks_revision() { return lock_bookmark_store()->revision; }

void remember_removed_bookmark(Bookmark bookmark) {
  RemovedSlot& slot = removed_slot();
  std::lock_guard lock(slot.mutex);
  slot.bookmark = std::move(bookmark);
}

std::optional<Bookmark> take_removed_bookmark() {
  RemovedSlot& slot = removed_slot();
  std::lock_guard lock(slot.mutex);
  return std::exchange(slot.bookmark, std::nullopt);
}

namespace detail {
void reset_bookmarks() {
  replace_bookmark_store({});
  take_removed_bookmark();
}
}  // namespace detail

}  // namespace quorin::store
