#include "store/bookmarks/bookmark_tree_rows.h"

#include <algorithm>
#include <functional>

namespace quorin::store {
namespace {

constexpr std::uint8_t kMaxDepth = 255;

template <class Item, class Keep>
std::vector<std::reference_wrapper<const Item>> by_order(const std::vector<Item>& items, Keep keep) {
  std::vector<std::reference_wrapper<const Item>> out;
  for (const Item& item : items) {
    if (keep(item)) out.emplace_back(item);
  }
  std::ranges::stable_sort(out, {}, [](const Item& item) { return item.order; });
  return out;
}

BookmarkTreeRow bookmark_row(const Bookmark& b, std::optional<std::uint32_t> folder, std::uint8_t depth) {
  return {.kind = BookmarkRowKind::bookmark, .name = b.name, .path = b.path, .id = 0, .parent = folder, .depth = depth};
}

void push_bookmark_folder_rows(const BookmarkStore& store, const BookmarkFolder& folder,
                               std::optional<std::uint32_t> parent, std::uint8_t depth,
                               std::vector<BookmarkTreeRow>& rows) {
  rows.push_back({.kind = BookmarkRowKind::folder,
                  .name = folder.name,
                  .path = {},
                  .id = folder.id,
                  .parent = parent,
                  .depth = depth});
  const std::uint8_t child_depth = depth == kMaxDepth ? kMaxDepth : depth + 1;
  const auto child_folders_of = [&](const BookmarkFolder& f) { return f.parent == folder.id; };
  for (const BookmarkFolder& child : by_order(store.folders, child_folders_of)) {
    push_bookmark_folder_rows(store, child, folder.id, child_depth, rows);
  }
  const auto bookmarks_in_folder = [&](const Bookmark& b) { return b.folder == folder.id; };
  for (const Bookmark& b : by_order(store.bookmarks, bookmarks_in_folder)) {
    rows.push_back(bookmark_row(b, folder.id, child_depth));
  }
}

}  // namespace

std::vector<BookmarkTreeRow> bookmark_tree_rows(const BookmarkStore& store) {
  const auto names_no_folder = [&](const std::optional<std::uint32_t>& link) {
    return !link || find_bookmark_folder(store.folders, *link) == nullptr;
  };
  std::vector<BookmarkTreeRow> rows;
  // Folders whose parent links loop are reached from no root and give no rows.
  const auto is_root = [&](const BookmarkFolder& f) { return names_no_folder(f.parent); };
  for (const BookmarkFolder& root : by_order(store.folders, is_root)) {
    push_bookmark_folder_rows(store, root, std::nullopt, 0, rows);
  }
  const auto is_loose = [&](const Bookmark& b) { return names_no_folder(b.folder); };
  for (const Bookmark& b : by_order(store.bookmarks, is_loose)) {
    rows.push_back(bookmark_row(b, std::nullopt, 0));
  }
  return rows;
}

}  // namespace quorin::store
