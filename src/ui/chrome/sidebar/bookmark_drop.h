#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "store/bookmarks/bookmark_tree_rows.h"
#include "ui/chrome/sidebar/sidebar.h"
#include "ui/chrome/sidebar/sidebar_geometry.h"

namespace quorin::ui {

// A Bookmarks row as drop targeting sees it: a bookmark (its path), a
// folder (its id) or a folder-tree child row under an unfolded bookmark.
struct BookmarkRowRef {
  std::optional<std::string> path{};
  bool folder = false;
  std::uint32_t folder_id = 0;
  bool child = false;
  std::uint8_t depth = 0;
  bool operator==(const BookmarkRowRef&) const = default;
};

std::vector<BookmarkRowRef> bookmark_row_refs(std::span<const SidebarSection> sections);

// What is dragged over the Bookmarks section: a bookmark or file (its
// path) or a bookmark folder (its id).
struct DraggedBookmarkItem {
  std::optional<std::string> path{};
  std::optional<std::uint32_t> folder{};
};

enum class BookmarkDropZone : std::uint8_t { Into = 0, Before = 1, After = 2 };

// Where a drop on row `row` at `fraction` (0 top … 1 bottom) of its height
// lands; none where it cannot (a folder into its own subtree, a bookmark
// onto itself, a child row).
std::optional<BookmarkDropZone> bookmark_drop_zone(std::span<const BookmarkRowRef> refs,
                                                   const DraggedBookmarkItem& item, std::size_t row, float fraction);

struct BookmarkDropTarget {
  BookmarkDropZone zone = BookmarkDropZone::Into;
  std::size_t row = 0;
  bool operator==(const BookmarkDropTarget&) const = default;
};

// The drop position under the pointer (window coordinates): on a row, or
// after the last row within half a row height below it.
std::optional<BookmarkDropTarget> bookmark_drop_target(const Sidebar& s, const DraggedBookmarkItem& item,
                                                       const SidebarMetrics& m, float window_width,
                                                       float window_height, float x, float y);

// Where a bookmark or folder dragged from elsewhere (the quick bar) would
// land in the sidebar: on the Bookmarks tab in its panel's header (the top
// level), or at a position among the Bookmarks rows.
struct SidebarBookmarkSlot {
  bool top_level = false;
  BookmarkDropTarget row{};
};
std::optional<SidebarBookmarkSlot> sidebar_bookmark_slot(const Sidebar& s, const DraggedBookmarkItem& item,
                                                         const SidebarMetrics& m, float window_width,
                                                         float window_height, float x, float y);

// The Bookmarks rows as the bookmark tree lists them, one per shown row;
// a folder-tree child row under an unfolded bookmark names no bookmark.
std::vector<store::BookmarkTreeRow> shown_bookmark_tree_rows(const Sidebar& s);

}  // namespace quorin::ui
