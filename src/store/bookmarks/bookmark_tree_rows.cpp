#include "store/bookmarks/bookmark_tree_rows.h"

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <unordered_set>

namespace quorin::store {
namespace {

constexpr std::uint8_t kMaxBookmarkDepth = 255;

template <class Item>
using Refs = std::vector<std::reference_wrapper<const Item>>;

// The items filed under each folder id (and those at the top level, or
// whose folder is gone), each list in store order and then stably sorted by
// `order`, so equal orders keep the store's order. One pass over the store
// serves the whole walk.
template <class Item>
struct Filed {
  std::unordered_map<std::uint32_t, Refs<Item>> in;
  Refs<Item> top;
};

template <class Item, class Link>
Filed<Item> file_by_link(const std::vector<Item>& items, Link link, const std::unordered_set<std::uint32_t>& folders) {
  Filed<Item> filed;
  for (const Item& item : items) {
    const std::optional<std::uint32_t> to = link(item);
    if (to && folders.contains(*to)) {
      filed.in[*to].emplace_back(item);
    } else {
      filed.top.emplace_back(item);
    }
  }
  const auto by_order = [](Refs<Item>& refs) {
    std::ranges::stable_sort(refs, {}, [](const Item& item) { return item.order; });
  };
  for (auto& [id, refs] : filed.in) by_order(refs);
  by_order(filed.top);
  return filed;
}

struct Walk {
  Filed<BookmarkFolder> folders;
  Filed<Bookmark> bookmarks;
  std::vector<BookmarkTreeRow>& rows;
};

BookmarkTreeRow bookmark_row(const Bookmark& b, std::optional<std::uint32_t> folder, std::uint8_t depth) {
  return {.kind = BookmarkRowKind::bookmark, .name = b.name, .path = b.path, .id = 0, .parent = folder, .depth = depth};
}

template <class Item>
const Refs<Item>& filed_in(const Filed<Item>& filed, std::uint32_t folder) {
  static const Refs<Item> kNone;
  const auto it = filed.in.find(folder);
  return it == filed.in.end() ? kNone : it->second;
}

// The folder's row, then each subfolder (by order) with its subtree, then
// the folder's own bookmarks.
void push_bookmark_folder_rows(const Walk& walk, const BookmarkFolder& folder, std::optional<std::uint32_t> parent,
                               std::uint8_t depth) {
  walk.rows.push_back({.kind = BookmarkRowKind::folder,
                       .name = folder.name,
                       .path = {},
                       .id = folder.id,
                       .parent = parent,
                       .depth = depth});
  const std::uint8_t child_depth = depth == kMaxBookmarkDepth ? kMaxBookmarkDepth : depth + 1;
  for (const BookmarkFolder& child : filed_in(walk.folders, folder.id)) {
    push_bookmark_folder_rows(walk, child, folder.id, child_depth);
  }
  for (const Bookmark& b : filed_in(walk.bookmarks, folder.id)) walk.rows.push_back(bookmark_row(b, folder.id, child_depth));
}

}  // namespace

std::vector<BookmarkTreeRow> bookmark_tree_rows(const BookmarkStore& store) {
  std::unordered_set<std::uint32_t> ids;
  for (const BookmarkFolder& f : store.folders) ids.insert(f.id);
  std::vector<BookmarkTreeRow> rows;
  rows.reserve(store.folders.size() + store.bookmarks.size());
  const Walk walk{.folders = file_by_link(store.folders, [](const BookmarkFolder& f) { return f.parent; }, ids),
                  .bookmarks = file_by_link(store.bookmarks, [](const Bookmark& b) { return b.folder; }, ids),
                  .rows = rows};
  // Folders whose parent links loop are reached from no root and give no rows.
  for (const BookmarkFolder& root : walk.folders.top) push_bookmark_folder_rows(walk, root, std::nullopt, 0);
  for (const Bookmark& b : walk.bookmarks.top) rows.push_back(bookmark_row(b, std::nullopt, 0));
  return rows;
}

}  // namespace quorin::store
