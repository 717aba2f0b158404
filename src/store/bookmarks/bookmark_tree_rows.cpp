#include "store/bookmarks/bookmark_tree_rows.h"

#include <algorithm>
#include <span>
#include <unordered_map>

namespace quorin::store {
namespace {

constexpr std::uint8_t kMaxBookmarkDepth = 255;

// Each folder id's slot among the groups below; the slot after the last
// folder's holds the top level.
using Slots = std::unordered_map<std::uint32_t, std::uint32_t>;

// The items grouped by the folder they are filed under (at the top level
// when they name none, or a folder that is gone), each group in store order
// and then stably sorted by `order`, so equal orders keep the store's order.
// One counting pass over the store fills every group in one list.
template <class Item>
struct Filed {
  std::vector<const Item*> items;
  std::vector<std::uint32_t> starts;  // group g is items [starts[g], starts[g + 1])

  std::span<const Item* const> group(std::uint32_t slot) const {
    return std::span(items).subspan(starts[slot], starts[slot + 1] - starts[slot]);
  }
};

template <class Item, class Link>
Filed<Item> file_by_link(const std::vector<Item>& items, Link link, const Slots& slots, std::uint32_t top) {
  std::vector<std::uint32_t> slot_of;
  slot_of.reserve(items.size());
  std::vector<std::uint32_t> starts(top + 2, 0);
  for (const Item& item : items) {
    const std::optional<std::uint32_t> to = link(item);
    const auto it = to ? slots.find(*to) : slots.end();
    slot_of.push_back(it == slots.end() ? top : it->second);
    ++starts[slot_of.back() + 1];
  }
  for (std::size_t g = 1; g < starts.size(); ++g) starts[g] += starts[g - 1];
  Filed<Item> filed{.items = std::vector<const Item*>(items.size()), .starts = starts};
  for (std::size_t i = 0; i < items.size(); ++i) filed.items[starts[slot_of[i]]++] = &items[i];
  const auto order_of = [](const Item* item) { return item->order; };
  for (std::uint32_t g = 0; g <= top; ++g) {
    const auto group =
        std::ranges::subrange(filed.items.begin() + filed.starts[g], filed.items.begin() + filed.starts[g + 1]);
    // Stores are mostly kept in order already: only a group out of order is sorted.
    if (!std::ranges::is_sorted(group, {}, order_of)) std::ranges::stable_sort(group, {}, order_of);
  }
  return filed;
}

struct Walk {
  Slots slots;
  Filed<BookmarkFolder> folders;
  Filed<Bookmark> bookmarks;
  std::vector<BookmarkTreeRow>& rows;
};

BookmarkTreeRow bookmark_row(const Bookmark& b, std::optional<std::uint32_t> folder, std::uint8_t depth) {
  return {.kind = BookmarkRowKind::bookmark, .name = b.name, .path = b.path, .id = 0, .parent = folder, .depth = depth};
}

template <class Item>
std::span<const Item* const> filed_in(const Filed<Item>& filed, const Slots& slots, std::uint32_t folder) {
  const auto it = slots.find(folder);
  if (it == slots.end()) return {};
  return filed.group(it->second);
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
  for (const BookmarkFolder* child : filed_in(walk.folders, walk.slots, folder.id)) {
    push_bookmark_folder_rows(walk, *child, folder.id, child_depth);
  }
  for (const Bookmark* b : filed_in(walk.bookmarks, walk.slots, folder.id)) {
    walk.rows.push_back(bookmark_row(*b, folder.id, child_depth));
  }
}

}  // namespace

std::vector<BookmarkTreeRow> bookmark_tree_rows(const BookmarkStore& store) {
  // A repeated id is one folder: its first slot holds everything filed under it.
  Slots slots;
  slots.reserve(store.folders.size());
  for (const BookmarkFolder& f : store.folders) slots.try_emplace(f.id, static_cast<std::uint32_t>(slots.size()));
  const auto top = static_cast<std::uint32_t>(slots.size());
  std::vector<BookmarkTreeRow> rows;
  rows.reserve(store.folders.size() + store.bookmarks.size());
  Walk walk{.slots = std::move(slots), .folders = {}, .bookmarks = {}, .rows = rows};
  walk.folders = file_by_link(store.folders, [](const BookmarkFolder& f) { return f.parent; }, walk.slots, top);
  walk.bookmarks = file_by_link(store.bookmarks, [](const Bookmark& b) { return b.folder; }, walk.slots, top);
  // Folders whose parent links loop are reached from no root and give no rows.
  for (const BookmarkFolder* root : walk.folders.group(top)) push_bookmark_folder_rows(walk, *root, std::nullopt, 0);
  for (const Bookmark* b : walk.bookmarks.group(top)) rows.push_back(bookmark_row(*b, std::nullopt, 0));
  return rows;
}

}  // namespace quorin::store
