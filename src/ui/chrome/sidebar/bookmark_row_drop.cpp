/*
 * Carries out a drop on the bookmark list by turning a shown row and a mode into a parent folder
 * and a following sibling, then moving the item in the shared store. The rows passed in are a
 * snapshot that gives order and depth. For a drop beside a row, the parent is looked up in the
 * store by the row's id or path. The store is locked once for that lookup and again for the move.
 */
#include "ui/chrome/sidebar/bookmark_row_drop.h"

#include <algorithm>
#include <string_view>

#include "store/bookmarks/shared_bookmarks.h"
#include "store/settings/settings_signals.h"

namespace quorin::ui {

namespace {

bool is_folder(const store::BookmarkTreeRow& row) { return row.kind == store::BookmarkRowKind::folder; }
bool is_folder(const BookmarkRef& ref) { return std::holds_alternative<std::uint32_t>(ref); }

// The store changed under its lock: the settings must be saved.
template <typename Change>
bool change_bookmarks(Change&& change) {
  const store::LockedBookmarkStore store = store::lock_bookmark_store();
  const std::uint64_t revision = store->revision;
  const bool moved = change(*store);
  // Decided by the revision and not by the result, so a change such as unfolding a folder is also
  // saved when the move itself returns false, provided it raised the revision.
  if (store->revision != revision) store::mark_settings_changed();
  return moved;
}

// Moves the dragged item into `parent`, before the item of row `before`
// when that row is of its kind, else at the parent's end.
bool move_bookmark_ref(std::span<const store::BookmarkTreeRow> rows, const BookmarkRef& dragged,
                       std::optional<std::uint32_t> parent, std::optional<std::size_t> before) {
  // No row, or one out of range, leaves this null, and the item goes to the parent's end.
  const store::BookmarkTreeRow* next = before && *before < rows.size() ? &rows[*before] : nullptr;
  return change_bookmarks([&](store::BookmarkStore& store) {
    if (const auto* id = std::get_if<std::uint32_t>(&dragged)) {
      const std::optional<std::uint32_t> folder =
          next != nullptr && is_folder(*next) ? std::optional(next->id) : std::nullopt;
      return store::move_bookmark_folder(store, *id, parent, folder);
    }
    // The view points into rows, which outlives the move.
    const std::optional<std::string_view> path =
        next != nullptr && !is_folder(*next) ? std::optional<std::string_view>(next->path) : std::nullopt;
    return store::move_bookmark(store, std::get<std::string>(dragged), parent, path);
  });
}

}  // namespace

std::optional<std::optional<std::uint32_t>> bookmark_row_position(std::span<const store::BookmarkTreeRow> rows,
                                                                  std::size_t row) {
  if (row >= rows.size()) return std::nullopt;
  const store::BookmarkTreeRow& r = rows[row];
  const store::LockedBookmarkStore store = store::lock_bookmark_store();
  if (is_folder(r)) {
    const store::BookmarkFolder* folder = store::find_bookmark_folder(store->folders, r.id);
    if (folder == nullptr) return std::nullopt;
    // A folder at the top level returns a filled outer value with nothing inside, which differs
    // from the empty result for a folder that was not found.
    return folder->parent;
  }
  const auto found = std::ranges::find(store->bookmarks, r.path, &store::Bookmark::path);
  if (found == store->bookmarks.end()) return std::nullopt;
  return found->folder;
}

std::optional<std::size_t> next_row_at_depth(std::span<const store::BookmarkTreeRow> rows, std::size_t start,
                                             std::uint8_t depth, bool folder) {
  for (std::size_t i = start; i < rows.size(); ++i) {
    // A shallower row ends the parent's children. From start 0 at depth 1, the depths 1, 2, 1, 0,
    // 1 are searched up to index 3, so the last row, which has another parent, is never taken.
    if (rows[i].depth < depth) return std::nullopt;
    if (rows[i].depth == depth && is_folder(rows[i]) == folder) return i;
  }
  return std::nullopt;
}

bool drop_bookmark_on_row(std::span<const store::BookmarkTreeRow> rows, const BookmarkRef& dragged,
                          BookmarkDropMode mode, std::size_t row) {
  if (row >= rows.size()) return false;
  const store::BookmarkTreeRow& r = rows[row];
  const bool folder = is_folder(dragged);
  switch (mode) {
    case BookmarkDropMode::Into:
      if (!is_folder(r)) return false;
      return change_bookmarks([&](store::BookmarkStore& store) {
        // Unfolding and moving happen under one lock. The item goes to the folder's end because no
        // sibling is given.
        store::expand_bookmark_folder(store, r.id);
        if (const auto* id = std::get_if<std::uint32_t>(&dragged)) {
          return store::move_bookmark_folder(store, *id, r.id, std::nullopt);
        }
        return store::move_bookmark(store, std::get<std::string>(dragged), r.id, std::nullopt);
      });
    case BookmarkDropMode::Before: {
      const auto parent = bookmark_row_position(rows, row);
      if (!parent) return false;
      // The search starts at the row itself. If it is of the dragged kind, the item lands right
      // before it. A bookmark dropped before a folder row goes before the next bookmark at that
      // depth, or to the end if there is none.
      return move_bookmark_ref(rows, dragged, *parent, next_row_at_depth(rows, row, r.depth, folder));
    }
    case BookmarkDropMode::After: {
      // After an open folder's row: first inside it.
      if (row + 1 < rows.size() && rows[row + 1].depth > r.depth) {
        // Deeper rows can also follow an unfolded bookmark, which cannot hold the item.
        if (!is_folder(r)) return false;
        const auto depth = static_cast<std::uint8_t>(r.depth + 1);
        // The row's own id is the parent here, so no lookup is needed, and the search begins at
        // its first child.
        return move_bookmark_ref(rows, dragged, r.id, next_row_at_depth(rows, row + 1, depth, folder));
      }
      const auto parent = bookmark_row_position(rows, row);
      if (!parent) return false;
      // Starts one row further on, so that the target row stays ahead of the item. After the
      // parent's last row nothing is found and the item goes to the end.
      return move_bookmark_ref(rows, dragged, *parent, next_row_at_depth(rows, row + 1, r.depth, folder));
    }
  }
  return false;
}

}  // namespace quorin::ui
