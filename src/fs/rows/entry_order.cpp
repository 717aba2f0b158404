#include "fs/rows/entry_order.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "base/pool_assist.h"
#include "base/worker_pool.h"
#include "fs/rows/pool_sort.h"
#include "fs/rows/sort_key_store.h"

namespace quorin::fs {
namespace {

// A large order's records are made in blocks with the stats pool's help.
constexpr std::size_t kOrderRecordBlock = 8192;
constexpr std::size_t kOrderRecordHelpers = 7;

// Compact records over byte keys: the sort never touches the entries.
struct Record {
  std::uint64_t prefix;
  std::uint64_t next;  // the key's next eight bytes: names often share a start
  std::uint32_t index;
  bool file;
};

// Each place's name among all names (equal keys share the first one's
// place), from records in their folders-first order: the folders and the
// files are each in the keys' order already, so merging the two runs
// gives it, reading the records one after another.
template <class KeyOf>
std::vector<std::uint32_t> merged_ranks(std::span<const Record> records, const KeyOf& key) {
  const auto compare = [&](const Record& a, const Record& b) {
    if (a.prefix != b.prefix) return a.prefix < b.prefix ? -1 : 1;
    if (a.next != b.next) return a.next < b.next ? -1 : 1;
    return key(a.index).compare(key(b.index));
  };
  const std::size_t count = records.size();
  const auto folder_count = static_cast<std::size_t>(
      std::ranges::partition_point(records, [](const Record& r) { return !r.file; }) - records.begin());
  std::vector<std::uint32_t> ranks(count);
  std::size_t folder = 0;
  std::size_t file = folder_count;
  std::size_t previous = 0;
  for (std::size_t merged = 0; merged < count; ++merged) {
    // On equal keys the earlier place goes first: a folder before a file.
    const bool take_folder = file >= count || (folder < folder_count && compare(records[folder], records[file]) <= 0);
    const std::size_t place = take_folder ? folder++ : file++;
    const bool same = merged > 0 && compare(records[previous], records[place]) == 0;
    ranks[place] = same ? ranks[previous] : static_cast<std::uint32_t>(merged);
    previous = place;
  }
  return ranks;
}

}  // namespace

// The place of each entry in the order; ties keep the order they came in.
std::vector<std::uint32_t> folders_first_order(std::size_t count, const std::function<bool(std::size_t)>& is_folder_at,
                                               const std::function<std::string_view(std::size_t)>& name_at,
                                               const ListingServices& services,
                                               std::span<const SortKeyStore> made_keys, std::size_t keys_per_store,
                                               std::size_t parallel_from, std::vector<std::uint32_t>* name_ranks,
                                               const std::vector<std::uint32_t>* only) {
  std::vector<std::uint32_t> order(only != nullptr ? only->size() : count);
  if (only != nullptr) {
    std::ranges::copy(*only, order.begin());
  } else {
    std::iota(order.begin(), order.end(), std::uint32_t{0});
  }
  if (!services.name_key && made_keys.empty()) {
    std::ranges::stable_sort(order, [&](std::uint32_t a, std::uint32_t b) {
      const bool x = is_folder_at(a);
      const bool y = is_folder_at(b);
      if (x != y) return x;
      return services.name_order(name_at(a), name_at(b)) < 0;
    });
    return order;
  }
  SortKeyStore own_keys;
  if (made_keys.empty()) {
    for (std::size_t i = 0; i < count; ++i) own_keys.add(name_at(i), services.name_key);  // slot i
    made_keys = std::span<const SortKeyStore>(&own_keys, 1);
    keys_per_store = std::max<std::size_t>(count, 1);
  }
  const auto key = [&](std::uint32_t i) {
    return made_keys[i / keys_per_store].key(static_cast<std::uint32_t>(i % keys_per_store));
  };
  const auto prefix = [&](std::uint32_t i, std::size_t from) {
    return made_keys[i / keys_per_store].prefix(static_cast<std::uint32_t>(i % keys_per_store), from);
  };
  std::vector<Record> records(order.size());
  const auto make_records = [&](std::size_t begin, std::size_t end) {
    for (std::size_t k = begin; k < end; ++k) {
      const std::uint32_t i = order[k];
      records[k] = Record{.prefix = prefix(i, 0), .next = prefix(i, 8), .index = i, .file = !is_folder_at(i)};
    }
  };
  base::run_blocks(base::stats_pool(), kOrderRecordHelpers, records.size(), kOrderRecordBlock, parallel_from,
                   make_records);
  // A strict order (equal keys go by the names' bytes, then the index), so
  // any way of sorting gives the same result.
  const auto less = [&](const Record& a, const Record& b) {
    if (a.file != b.file) return b.file;
    if (a.prefix != b.prefix) return a.prefix < b.prefix;
    if (a.next != b.next) return a.next < b.next;
    if (const int c = key(a.index).compare(key(b.index)); c != 0) return c < 0;
    if (const int c = name_at(a.index).compare(name_at(b.index)); c != 0) return c < 0;
    return a.index < b.index;
  };
  if (records.size() < parallel_from) {
    std::ranges::sort(records, less);
  } else {
    sort_with_pool_help(records, less);
  }
  for (std::size_t p = 0; p < records.size(); ++p) order[p] = records[p].index;
  if (name_ranks != nullptr) *name_ranks = merged_ranks(records, key);
  return order;
}

std::vector<std::uint32_t> folders_first_order(std::size_t count,
                                               const std::function<const DirEntry&(std::size_t)>& entry_at,
                                               const ListingServices& services, const SortKeyStore* made_keys) {
  return folders_first_order(
      count, [&](std::size_t i) { return entry_at(i).is_folder; },
      [&](std::size_t i) -> std::string_view { return entry_at(i).name; }, services,
      made_keys ? std::span<const SortKeyStore>(made_keys, 1) : std::span<const SortKeyStore>(),
      std::max<std::size_t>(count, 1), SIZE_MAX);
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
