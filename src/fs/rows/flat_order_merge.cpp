#include "fs/rows/flat_order_merge.h"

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
  std::vector<std::uint32_t> merged;
  merged.reserve(tab.entries.size());
  std::size_t old_at = 0;
  std::size_t new_at = 0;
  // Equal keys keep the old entry first, as a stable sort of all entries
  // (new ones having the higher indices) would.
  while (old_at < tab.flat_order.size() && new_at < fresh.size()) {
    if (after(tab.flat_order[old_at], fresh[new_at])) {
      merged.push_back(static_cast<std::uint32_t>(fresh[new_at++]));
    } else {
      merged.push_back(tab.flat_order[old_at++]);
    }
  }
  merged.insert(merged.end(), tab.flat_order.begin() + static_cast<std::ptrdiff_t>(old_at), tab.flat_order.end());
  for (; new_at < fresh.size(); ++new_at) merged.push_back(static_cast<std::uint32_t>(fresh[new_at]));
  tab.flat_order = std::move(merged);
  tab.layout_generation += 1;
  tab.filter_invalid = false;
  rows_from_flat_order(tab, clock);
  return true;
}

}  // namespace quorin::fs
