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
  sort_entry_indices(tab.entries, tab.sort_names, tab.sort_key, tab.sort_ascending, tab.placement, fresh);
  const auto after = [&](std::size_t old_index, std::size_t new_index) {
    return compare_dir_entries(tab.entries[old_index], tab.entries[new_index], tab.sort_names[old_index],
                               tab.sort_names[new_index], tab.sort_key, tab.sort_ascending, tab.placement) > 0;
  };
  // Each new entry finds its place by binary search, so a few hundred new
  // entries cost a few thousand comparisons however long the list is.
  std::vector<std::uint32_t> merged;
  merged.reserve(tab.entries.size());
  auto old_at = tab.flat_order.begin();
  for (const std::size_t entry : fresh) {
    // Equal keys keep the old entry first, as a stable sort of all entries
    // (new ones having the higher indices) would.
    const auto place =
        std::partition_point(old_at, tab.flat_order.end(), [&](std::uint32_t old) { return !after(old, entry); });
    merged.insert(merged.end(), old_at, place);
    merged.push_back(static_cast<std::uint32_t>(entry));
    old_at = place;
  }
  merged.insert(merged.end(), old_at, tab.flat_order.end());
  tab.flat_order = std::move(merged);
  tab.layout_generation += 1;
  tab.filter_invalid = false;
  rows_from_flat_order(tab, clock);
  return true;
}

}  // namespace quorin::fs
