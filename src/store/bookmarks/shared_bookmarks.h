#pragma once

#include <cstdint>
#include <mutex>
#include <optional>

#include "store/bookmarks/bookmark_store.h"

namespace quorin::store {

// The process-wide bookmark store, held locked for as long as this lives.
// Hold it for one operation (or one walk over the rows) only.
class LockedBookmarkStore {
 public:
  LockedBookmarkStore(std::mutex& mutex, BookmarkStore& store) : lock_(mutex), store_(store) {}
  BookmarkStore& operator*() const { return store_; }
  BookmarkStore* operator->() const { return &store_; }

 private:
  std::unique_lock<std::mutex> lock_;
  BookmarkStore& store_;
};

// Empty until the settings are applied at start-up.
LockedBookmarkStore lock_bookmark_store();
// Replaces the whole store (config.ini applied at start-up).
void replace_bookmark_store(BookmarkStore store);
// A copy taken under the lock, for work that need not hold it.
BookmarkStore copy_bookmark_store();
std::uint64_t bookmarks_revision();

// The one bookmark that was removed last, kept so that the removal can be
// undone; remembering another one drops it.
void remember_removed_bookmark(Bookmark bookmark);
// Empties the slot, handing out what it held.
std::optional<Bookmark> take_removed_bookmark();

}  // namespace quorin::store
