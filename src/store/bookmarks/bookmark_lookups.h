#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "store/bookmarks/bookmark_store.h"
#include "store/bookmarks/bookmark_tree_rows.h"

namespace quorin::store {

// The direct content of one bookmark folder in tree order, its subfolders
// then its bookmarks; with none, the root folders then the bookmarks at the
// top level. An id that names no folder gives nothing.
std::vector<BookmarkTreeRow> bookmark_rows_in_folder(const BookmarkStore& store, std::optional<std::uint32_t> folder);

// Where a path is bookmarked: none when no bookmark has exactly this path,
// otherwise the folder of the first such bookmark (itself none at the top
// level).
std::optional<std::optional<std::uint32_t>> bookmark_folder_of_path(const std::vector<Bookmark>& bookmarks,
                                                                    std::string_view path);

}  // namespace quorin::store
