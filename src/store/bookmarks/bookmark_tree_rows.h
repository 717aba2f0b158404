#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "store/bookmarks/bookmark_store.h"

namespace quorin::store {

enum class BookmarkRowKind : std::uint8_t { folder, bookmark };

// One row of the bookmark tree as every bookmark view lists it. The row owns
// copies of its texts, so a list stays valid after the store is unlocked.
struct BookmarkTreeRow {
  BookmarkRowKind kind = BookmarkRowKind::folder;
  // A folder's name, or a bookmark's custom name (empty: show the path's own).
  std::string name;
  // Bookmark rows only.
  std::string path;
  // Folder rows only.
  std::uint32_t id = 0;
  // A folder row's parent folder, a bookmark row's folder; none at the top
  // level, also where the stored link names no folder.
  std::optional<std::uint32_t> parent;
  // 0 at the top level, one more per level, at most 255.
  std::uint8_t depth = 0;
  bool operator==(const BookmarkTreeRow&) const = default;
};

// The whole tree in display order: each root folder (by order) followed by
// its subfolders with their subtrees, then its own bookmarks; after all
// folders the bookmarks at the top level. Folded folders are listed like the
// others; views skip their content themselves.
std::vector<BookmarkTreeRow> bookmark_tree_rows(const BookmarkStore& store);

}  // namespace quorin::store
