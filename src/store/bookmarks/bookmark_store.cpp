/*
 * Holds the edits on a bookmark store: adding, removing, renaming, moving and folding. An
 * operation finds its item by path or id, checks that the target folder exists, and bumps the
 * revision only if something changed. Folders are linked by id rather than by pointer or position,
 * so the lists may grow and shrink freely. Bookmarks and folders share one move routine, which
 * reads and sets their location through place_of.
 */
#include "store/bookmarks/bookmark_store.h"

#include <algorithm>

#include "store/settings/text_rules.h"

namespace quorin::store {
namespace {

using Place = std::optional<std::uint32_t>;

// Where an item lies: a bookmark's folder, a folder's parent.
Place& place_of(Bookmark& b) { return b.folder; }
Place& place_of(BookmarkFolder& f) { return f.parent; }
const Place& place_of(const Bookmark& b) { return b.folder; }
const Place& place_of(const BookmarkFolder& f) { return f.parent; }

// Looks at the whole list, not at one folder, so the result puts an item last wherever it is
// filed. Orders 4 and 9 give 10.
template <class Item>
std::uint32_t next_order(const std::vector<Item>& items) {
  if (items.empty()) return 0;
  return std::ranges::max(items, {}, &Item::order).order + 1;
}

// The indices of the items lying in `place`, other than `skip`, by order
// (equal orders keep store order).
template <class Item>
std::vector<std::size_t> siblings_by_order(const std::vector<Item>& items, const Place& place,
                                           std::optional<std::size_t> skip) {
  std::vector<std::size_t> out;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // An empty `skip` equals no index, so nothing is left out then.
    if (i != skip && place_of(items[i]) == place) out.push_back(i);
  }
  // Sorts the indices, not the items, which keep their creation order.
  std::ranges::stable_sort(out, {}, [&](std::size_t i) { return items[i].order; });
  return out;
}

// Files item `moved` into `place` before item `before` (when that is one of
// its new siblings), else last, and renumbers the new siblings above every
// order in use. False when the item already stands there.
template <class Item>
bool move_item(std::vector<Item>& items, std::size_t moved, const Place& place, std::optional<std::size_t> before) {
  std::vector<std::size_t> list = siblings_by_order(items, place, moved);
  // A `before` that lies in another folder is not found in the list, so the search itself yields
  // the end, the last position.
  const auto at = before && *before != moved ? std::ranges::find(list, *before) : list.end();
  list.insert(at, moved);
  // Compares the wanted sequence with the present one, so that a move to the same spot is not
  // reported as a change.
  if (place_of(items[moved]) == place && list == siblings_by_order(items, place, std::nullopt)) {
    return false;
  }
  // With A, B, C at 0, 1, 2, moving C before A makes the list C, A, B and the base 3, so they get
  // 3, 4, 5. Siblings left behind in the old place keep their orders.
  const std::uint32_t base = next_order(items);
  place_of(items[moved]) = place;
  for (std::size_t i = 0; i < list.size(); ++i) {
    items[list[i]].order = base + static_cast<std::uint32_t>(i);
  }
  return true;
}

std::optional<std::size_t> bookmark_index(const std::vector<Bookmark>& bookmarks, std::string_view path) {
  const auto it = std::ranges::find(bookmarks, path, &Bookmark::path);
  if (it == bookmarks.end()) return std::nullopt;
  return static_cast<std::size_t>(it - bookmarks.begin());
}

std::optional<std::size_t> folder_index(const std::vector<BookmarkFolder>& folders, std::uint32_t id) {
  const auto it = std::ranges::find(folders, id, &BookmarkFolder::id);
  if (it == folders.end()) return std::nullopt;
  return static_cast<std::size_t>(it - folders.begin());
}

bool contains(const std::vector<std::uint32_t>& ids, std::uint32_t id) { return std::ranges::find(ids, id) != ids.end(); }

// No folder means the top level, which is always there.
bool folder_exists(const BookmarkStore& store, const Place& folder) {
  return !folder || find_bookmark_folder(store.folders, *folder) != nullptr;
}

// Stores the trimmed name when it differs.
bool set_name(BookmarkStore& store, std::string& target, std::string_view name) {
  const std::string_view trimmed = trim_white_space(name);
  // Compared after trimming, so added edge blanks alone leave the revision as it is. An empty name
  // is accepted and clears a custom one.
  if (target == trimmed) return false;
  target = trimmed;
  ++store.revision;
  return true;
}

}  // namespace

// The pointer leads into the vector, so adding or erasing folders can invalidate it.
const BookmarkFolder* find_bookmark_folder(const std::vector<BookmarkFolder>& folders, std::uint32_t id) {
  const auto i = folder_index(folders, id);
  return i ? &folders[*i] : nullptr;
}

bool is_bookmarked(const std::vector<Bookmark>& bookmarks, std::string_view path) {
  return bookmark_index(bookmarks, path).has_value();
}

std::optional<std::string> bookmark_name_for_path(const std::vector<Bookmark>& bookmarks, std::string_view path) {
  const auto i = bookmark_index(bookmarks, path);
  if (!i) return std::nullopt;
  return bookmarks[*i].name;
}

bool add_bookmark(BookmarkStore& store, std::string_view path, std::string_view name,
                  std::optional<std::uint32_t> folder) {
  if (path.empty() || is_bookmarked(store.bookmarks, path) || !folder_exists(store, folder)) {
    return false;
  }
  store.bookmarks.push_back({.path = std::string(path),
                             .name = std::string(trim_white_space(name)),
                             .folder = folder,
                             .order = next_order(store.bookmarks)});
  ++store.revision;
  return true;
}

bool add_bookmark_to_folder(BookmarkStore& store, std::string_view path, std::optional<std::uint32_t> folder) {
  return add_bookmark(store, path, {}, folder);
}

bool restore_removed_bookmark(BookmarkStore& store, const Bookmark& removed) {
  // add_bookmark refuses an unknown folder, so without this fallback a bookmark could not return
  // once its folder was deleted.
  const std::optional<std::uint32_t> folder = folder_exists(store, removed.folder) ? removed.folder : std::nullopt;
  return add_bookmark(store, removed.path, removed.name, folder);
}

std::optional<Bookmark> remove_bookmark(BookmarkStore& store, std::string_view path) {
  const auto i = bookmark_index(store.bookmarks, path);
  if (!i) return std::nullopt;
  // Moved out before the erase, so the caller gets the path, name and folder that
  // restore_removed_bookmark needs.
  Bookmark removed = std::move(store.bookmarks[*i]);
  store.bookmarks.erase(store.bookmarks.begin() + static_cast<std::ptrdiff_t>(*i));
  ++store.revision;
  return removed;
}

bool rename_bookmark(BookmarkStore& store, std::string_view path, std::string_view name) {
  const auto i = bookmark_index(store.bookmarks, path);
  return i && set_name(store, store.bookmarks[*i].name, name);
}

bool move_bookmark(BookmarkStore& store, std::string_view path, std::optional<std::uint32_t> folder,
                   std::optional<std::string_view> before) {
  const auto moved = bookmark_index(store.bookmarks, path);
  if (!moved || !folder_exists(store, folder)) return false;
  // A `before` path that is not bookmarked becomes no index, which files the item last instead of
  // failing.
  const auto before_index = before ? bookmark_index(store.bookmarks, *before) : std::nullopt;
  if (!move_item(store.bookmarks, *moved, folder, before_index)) return false;
  ++store.revision;
  return true;
}

std::optional<std::uint32_t> create_bookmark_folder(BookmarkStore& store, std::string_view name,
                                                    std::optional<std::uint32_t> parent) {
  if (!folder_exists(store, parent)) return std::nullopt;
  // The counter is 0 in a new store and after wrapping; both start at 1 because 0 is never a
  // folder id.
  std::uint32_t id = store.next_folder_id == 0 ? 1 : store.next_folder_id;
  // Once the counter has wrapped it can meet an id still in use; two folders
  // with one id would merge their contents.
  while (find_bookmark_folder(store.folders, id) != nullptr) {
    // Wrapping goes to 1, not 0, for the same reason.
    id = id == UINT32_MAX ? 1 : id + 1;
  }
  store.folders.push_back({.name = std::string(trim_white_space(name)),
                           .parent = parent,
                           .id = id,
                           .order = next_order(store.folders)});
  // The counter moves on past the id, so a deleted folder's id is not handed out again until the
  // counter wraps.
  store.next_folder_id = id + 1;
  ++store.revision;
  return id;
}

bool rename_bookmark_folder(BookmarkStore& store, std::uint32_t id, std::string_view name) {
  const auto i = folder_index(store.folders, id);
  return i && set_name(store, store.folders[*i].name, name);
}

bool delete_bookmark_folder(BookmarkStore& store, std::uint32_t id) {
  const auto i = folder_index(store.folders, id);
  if (!i) return false;
  // Copied before the erase, which destroys or overwrites the folder it is read from.
  const Place parent = store.folders[*i].parent;
  store.folders.erase(store.folders.begin() + static_cast<std::ptrdiff_t>(*i));
  // Deleting folder 2 inside folder 1 puts the content of 2 directly into 1; for a root folder the
  // content becomes top level. Left alone, these links would name a folder that is gone.
  for (BookmarkFolder& f : store.folders) {
    if (f.parent == id) f.parent = parent;
  }
  for (Bookmark& b : store.bookmarks) {
    if (b.folder == id) b.folder = parent;
  }
  // A leftover id would make a later folder that is given the same id start out folded.
  store.collapsed.erase(id);
  ++store.revision;
  return true;
}

bool move_bookmark_folder(BookmarkStore& store, std::uint32_t id, std::optional<std::uint32_t> parent,
                          std::optional<std::uint32_t> before) {
  const auto moved = folder_index(store.folders, id);
  if (!moved || !folder_exists(store, parent)) return false;
  // The subtree includes the folder itself, so moving it into itself is refused too. A loop would
  // cut these folders off from every root, and bookmark_tree_rows would give no rows for them.
  if (parent && contains(bookmark_folder_subtree_ids(store.folders, id), *parent)) return false;
  const auto before_index = before ? folder_index(store.folders, *before) : std::nullopt;
  if (!move_item(store.folders, *moved, parent, before_index)) return false;
  ++store.revision;
  return true;
}

std::vector<std::uint32_t> bookmark_folder_subtree_ids(const std::vector<BookmarkFolder>& folders, std::uint32_t id) {
  // The list is both result and queue: `next` walks it while children are appended. If 1 holds 2
  // and 3, and 2 holds 4, it grows to 1, 2, 3, 4. Access by index stays valid when an append
  // reallocates.
  std::vector<std::uint32_t> ids{id};
  // Each id joins once, so parent links that loop still end the walk.
  for (std::size_t next = 0; next < ids.size(); ++next) {
    for (const BookmarkFolder& f : folders) {
      if (f.parent == ids[next] && !contains(ids, f.id)) ids.push_back(f.id);
    }
  }
  return ids;
}

void toggle_bookmark_folder(BookmarkStore& store, std::uint32_t id) {
  // erase returns how many ids it removed: 1 means the folder was folded and is now open, 0 means
  // it was open and has to be added.
  if (!store.collapsed.erase(id)) store.collapsed.insert(id);
  ++store.revision;
}

bool expand_bookmark_folder(BookmarkStore& store, std::uint32_t id) {
  // An already open folder leaves the revision alone, so views see no change.
  if (!store.collapsed.erase(id)) return false;
  ++store.revision;
  return true;
}

}  // namespace quorin::store
