#include "fs/rows/flat_order_merge.h"

#include <algorithm>
#include <vector>

#include "fs/rows/entry_sort.h"
#include "fs/rows/view_rows.h"

namespace quorin::fs {

bool merge_into_flat_order(FileTab& tab, std::span<const std::size_t> added, const base::Clock& clock) {
  const bool merges = (tab.sort_key == SortKey::Name || tab.sort_key == SortKey::Modified) && tab.expanded_view &&
                      tab.filter_text.empty() && tab.flat_order.size() + added.size() == tab.entries.size();
  if (!merges) return false;
  std::vector<std::size_t> fresh(added.begin(), added.end());
  std::uint64_t folders_added = 0;
  for (const std::size_t i : fresh) folders_added += tab.entries[i].is_folder ? 1 : 0;
  sort_entry_indices(tab.entries, tab.sort_names, tab.sort_keys, tab.sort_key, tab.sort_ascending, tab.placement, fresh);
  const auto after = [&](std::size_t old_index, std::size_t new_index) {
    return compare_dir_entries(tab.entries[old_index], tab.entries[new_index], tab.sort_names[old_index],
                               tab.sort_names[new_index], tab.sort_key, tab.sort_ascending, tab.placement) > 0;
  };
  // Merged in place from the back: each new entry finds its place by
  // binary search and the old entries after it move up as one block, so a
  // few hundred new entries cost a few thousand comparisons and no new
  // buffer however long the list is.
  std::vector<std::uint32_t>& order = tab.flat_order;
  std::size_t old_end = order.size();
  order.resize(order.size() + fresh.size());
  std::size_t write_end = order.size();
  for (auto it = fresh.rbegin(); it != fresh.rend(); ++it) {
    const std::size_t entry = *it;
    // Equal keys keep the old entry first, as a stable sort of all entries
    // (new ones having the higher indices) would.
    const auto place = std::partition_point(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(old_end),
                                            [&](std::uint32_t old) { return !after(old, entry); });
    const auto moved = static_cast<std::size_t>(order.begin() + static_cast<std::ptrdiff_t>(old_end) - place);
    std::move_backward(place, place + static_cast<std::ptrdiff_t>(moved),
                       order.begin() + static_cast<std::ptrdiff_t>(write_end));
    write_end -= moved;
    old_end -= moved;
    order[--write_end] = static_cast<std::uint32_t>(entry);
  }
  tab.layout_generation += 1;
  tab.filter_invalid = false;
  rows_after_merge(tab, folders_added, fresh.size() - folders_added, clock);
  return true;
}

}  // namespace quorin::fs
