#include "fs/rows/entry_order.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "fs/rows/sort_key_store.h"

namespace quorin::fs {

// The place of each entry in the order; ties keep the order they came in.
std::vector<std::uint32_t> folders_first_order(std::size_t count,
                                               const std::function<const DirEntry&(std::size_t)>& entry_at,
                                               const ListingServices& services, const SortKeyStore* made_keys) {
  std::vector<std::uint32_t> order(count);
  std::iota(order.begin(), order.end(), std::uint32_t{0});
  if (!services.name_key) {
    std::ranges::stable_sort(order, [&](std::uint32_t a, std::uint32_t b) {
      const DirEntry& x = entry_at(a);
      const DirEntry& y = entry_at(b);
      if (x.is_folder != y.is_folder) return x.is_folder;
      return services.name_order(x.name, y.name) < 0;
    });
    return order;
  }
  // Compact records over byte keys: the sort never touches the entries.
  struct Record {
    std::uint64_t prefix;
    std::uint32_t index;
    bool file;
  };
  SortKeyStore own_keys;
  const SortKeyStore& keys = made_keys ? *made_keys : own_keys;
  std::vector<Record> records(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    const DirEntry& entry = entry_at(i);
    if (!made_keys) own_keys.add(entry.name, services.name_key);  // slot i
    records[i] = Record{.prefix = keys.prefix(i), .index = i, .file = !entry.is_folder};
  }
  std::ranges::sort(records, [&](const Record& a, const Record& b) {
    if (a.file != b.file) return b.file;
    if (a.prefix != b.prefix) return a.prefix < b.prefix;
    if (const int c = keys.key(a.index).compare(keys.key(b.index)); c != 0) return c < 0;
    return a.index < b.index;
  });
  for (std::size_t p = 0; p < records.size(); ++p) order[p] = records[p].index;
  return order;
}

void sort_folders_first(std::vector<DirEntry>& entries, const ListingServices& services) {
  const std::vector<std::uint32_t> order =
      folders_first_order(entries.size(), [&](std::size_t i) -> const DirEntry& { return entries[i]; }, services);
  if (std::ranges::is_sorted(order)) return;
  // Each entry moves once, to its place.
  std::vector<DirEntry> sorted;
  sorted.reserve(entries.size());
  for (const std::uint32_t i : order) sorted.push_back(std::move(entries[i]));
  entries = std::move(sorted);
}

}  // namespace quorin::fs
