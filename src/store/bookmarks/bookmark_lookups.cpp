/*
 * Answers what lies in a bookmark folder and which folder a path is filed in, without changing the
 * store.
 */
#include "store/bookmarks/bookmark_lookups.h"

#include <algorithm>

namespace quorin::store {

std::vector<BookmarkTreeRow> bookmark_rows_in_folder(const BookmarkStore& store, std::optional<std::uint32_t> folder) {
  std::vector<BookmarkTreeRow> rows = bookmark_tree_rows(store);
  // Filtering the full tree keeps its order, and bookmarks whose folder is gone count as top
  // level, as in the views.
  std::erase_if(rows, [&](const BookmarkTreeRow& row) { return row.parent != folder; });
  return rows;
}

std::optional<std::optional<std::uint32_t>> bookmark_folder_of_path(const std::vector<Bookmark>& bookmarks,
                                                                    std::string_view path) {
  const auto found = std::ranges::find(bookmarks, path, &Bookmark::path);
  if (found == bookmarks.end()) return std::nullopt;
  return found->folder;
}

}  // namespace quorin::store
