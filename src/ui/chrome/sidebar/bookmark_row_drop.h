#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>

#include "store/bookmarks/bookmark_tree_rows.h"

namespace quorin::ui {

// A dragged bookmark (its path) or bookmark folder (its id).
using BookmarkRef = std::variant<std::string, std::uint32_t>;

// Where a dragged bookmark goes relative to a row of the bookmark list.
enum class BookmarkDropMode : std::uint8_t { Into = 0, Before = 1, After = 2 };

// The folder the row's item lies in (none inside: the top level); none at
// all when the row is out of range or its item no longer exists.
std::optional<std::optional<std::uint32_t>> bookmark_row_position(std::span<const store::BookmarkTreeRow> rows,
                                                                  std::size_t row);

// From `start` onward, the first row at exactly `depth` whose kind is a
// folder (or a bookmark); the scan stops at a row shallower than `depth`.
std::optional<std::size_t> next_row_at_depth(std::span<const store::BookmarkTreeRow> rows, std::size_t start,
                                             std::uint8_t depth, bool folder);

// Places a dragged bookmark or folder among the shown bookmark rows: into a
// folder row, before a row, or after it (after an open folder's row: first
// inside that folder). Folders and bookmarks keep their own order within a
// parent, so the item stands before the next row of its own kind. True when
// something moved (the settings are then marked changed).
bool drop_bookmark_on_row(std::span<const store::BookmarkTreeRow> rows, const BookmarkRef& dragged,
                          BookmarkDropMode mode, std::size_t row);

}  // namespace quorin::ui
