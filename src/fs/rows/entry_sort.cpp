#include "fs/rows/entry_sort.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <functional>
#include <bit>
#include <utility>
#include <cmath>
#include <numeric>
#include <optional>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "base/pool_assist.h"
#include "base/worker_pool.h"
#include "fs/rows/natural_compare.h"
#include "fs/rows/pool_sort.h"
#include "fs/rows/sort_key_store.h"

namespace quorin::fs {

namespace {

std::uint64_t counted(std::uint64_t value, std::uint8_t count_state) {
  return count_state == kNothingToCount ? 0 : value;
}

std::strong_ordering by_key_plain(const DirEntry& a, const DirEntry& b, std::string_view name_a,
                                  std::string_view name_b, SortKey key) {
  switch (key) {
    case SortKey::Modified:
      if (a.modified.has_value() != b.modified.has_value()) return a.modified.has_value() <=> b.modified.has_value();
      if (!a.modified) return std::strong_ordering::equal;
      return *a.modified <=> *b.modified;
    case SortKey::Type:
      return natural_compare(a.kind_text, b.kind_text);
    case SortKey::Folders:
      return counted(a.folders_below, a.count_state) <=> counted(b.folders_below, b.count_state);
    case SortKey::Files:
      return counted(a.files_below, a.count_state) <=> counted(b.files_below, b.count_state);
    case SortKey::Size:
      return a.size <=> b.size;
    case SortKey::Name:
    case SortKey::Drive:
      break;
  }
  return natural_compare(name_a, name_b);
}

double used_fraction(const VolumeInfo& v) {
  if (v.total_bytes == 0) return 0.0;
  const std::uint64_t used = v.free_bytes > v.total_bytes ? 0 : v.total_bytes - v.free_bytes;
  return static_cast<double>(used) / static_cast<double>(v.total_bytes);
}

}  // namespace

std::strong_ordering compare_dir_entries(const DirEntry& a, const DirEntry& b, std::string_view name_a,
                                         std::string_view name_b, SortKey key, bool ascending,
                                         FolderPlacement placement) {
  if (a.is_folder != b.is_folder && placement != FolderPlacement::Mixed) {
    const bool a_first = (placement == FolderPlacement::FoldersFirst) == a.is_folder;
    return a_first ? std::strong_ordering::less : std::strong_ordering::greater;
  }
  auto directed = [ascending](std::strong_ordering r) { return ascending ? r : 0 <=> r; };
  std::strong_ordering r = std::strong_ordering::equal;
  if (key == SortKey::Drive) {
    r = natural_compare(name_a, name_b);
  } else if (!a.volume || !b.volume) {
    r = by_key_plain(a, b, name_a, name_b, key);
  } else {
    const VolumeInfo& va = *a.volume;
    const VolumeInfo& vb = *b.volume;
    switch (key) {
      case SortKey::Modified: r = natural_compare(a.kind_text, b.kind_text); break;
      case SortKey::Type: r = natural_compare(va.fs_label, vb.fs_label); break;
      case SortKey::Folders: r = va.free_bytes <=> vb.free_bytes; break;
      case SortKey::Files: r = va.total_bytes <=> vb.total_bytes; break;
      case SortKey::Size: {
        const double fa = used_fraction(va), fb = used_fraction(vb);
        if (std::isnan(fa) || std::isnan(fb)) return directed(natural_compare(name_a, name_b));
        r = fa < fb ? std::strong_ordering::less : fa > fb ? std::strong_ordering::greater : std::strong_ordering::equal;
        break;
      }
      case SortKey::Name:
      case SortKey::Drive: r = natural_compare(name_a, name_b); break;
    }
  }
  if (r == 0) r = natural_compare(name_a, name_b);
  return directed(r);
}

namespace {

// What one entry sorts by, small enough that a sort of many entries stays in
// the cache: its folder group, then (present, primary, secondary) in the
// sort's direction, then its name's natural key, then its place.
struct SortRecord {
  std::uint64_t primary = 0;
  std::uint64_t name_prefix = 0;  // the key's first bytes, once it is made
  std::uint32_t secondary = 0;
  std::uint32_t index = 0;
  std::uint32_t key_slot = kNoKey;
  std::uint8_t group = 0;
  std::uint8_t present = 0;
  static constexpr std::uint32_t kNoKey = 0xFFFFFFFF;
};

bool same_head(const SortRecord& a, const SortRecord& b) {
  return a.group == b.group && a.present == b.present && a.primary == b.primary && a.secondary == b.secondary;
}

bool head_less(const SortRecord& a, const SortRecord& b) {
  if (a.group != b.group) return a.group < b.group;
  if (a.present != b.present) return a.present < b.present;
  if (a.primary != b.primary) return a.primary < b.primary;
  return a.secondary < b.secondary;
}

// The names' natural keys, made only for the records that need them and
// kept in the listing's cache for the next sort.
class NameKeys {
 public:
  NameKeys(const std::vector<std::string>& sort_names, NameKeyCache& cache, bool ascending)
      : names_(sort_names), cache_(cache), ascending_(ascending) {
    cache_.follow(names_.size());
  }

  void ensure(SortRecord& r) {
    if (r.key_slot != SortRecord::kNoKey) return;
    r.key_slot = cache_.slot(r.index, names_[r.index], append_natural_key);
    r.name_prefix = cache_.prefix(r.key_slot);
  }
  // Within one head: the names in the sort's direction, then the place.
  bool tail_less(const SortRecord& a, const SortRecord& b) const {
    if (a.name_prefix != b.name_prefix) return ascending_ == (a.name_prefix < b.name_prefix);
    const int c = cache_.key(a.key_slot).compare(cache_.key(b.key_slot));
    if (c != 0) return ascending_ ? c < 0 : c > 0;
    return a.index < b.index;
  }

 private:
  const std::vector<std::string>& names_;
  NameKeyCache& cache_;
  bool ascending_;
};

std::uint8_t group_of(const DirEntry& e, FolderPlacement placement) {
  if (placement == FolderPlacement::Mixed) return 0;
  return (placement == FolderPlacement::FoldersFirst) == e.is_folder ? 0 : 1;
}

// The head of a record by any key but the name (Name and Drive), in
// ascending terms: a type's place in `type_order`, or the number the key reads.
void fill_head(SortRecord& r, const DirEntry& e, SortKey key,
               const std::unordered_map<std::string_view, std::uint64_t>& type_order) {
  r.present = 1;
  switch (key) {
    case SortKey::Modified:
      r.present = e.modified.has_value() ? 1 : 0;
      if (e.modified) {
        r.primary = static_cast<std::uint64_t>(e.modified->seconds) ^ (std::uint64_t{1} << 63);
        r.secondary = e.modified->nanoseconds;
      }
      break;
    case SortKey::Folders: r.primary = counted(e.folders_below, e.count_state); break;
    case SortKey::Files: r.primary = counted(e.files_below, e.count_state); break;
    case SortKey::Size: r.primary = e.size; break;
    case SortKey::Type: r.primary = type_order.find(e.kind_text)->second; break;
    case SortKey::Name:
    case SortKey::Drive: break;
  }
}

// A descending order is the ascending one on inverted numbers.
void invert_head(SortRecord& r) {
  r.present = static_cast<std::uint8_t>(1 - r.present);
  r.primary = ~r.primary;
  r.secondary = ~r.secondary;
}

// Volumes (This PC) compare other fields and are few: they take the entry
// comparison itself.
bool needs_full_compare(const std::vector<DirEntry>& entries, SortKey key, const std::vector<std::size_t>& indices) {
  if (key == SortKey::Drive) return false;
  return std::ranges::any_of(indices, [&](std::size_t i) { return entries[i].volume.has_value(); });
}

// The place of each distinct type text in the natural order: a folder has
// few of them, so sorting them once turns each entry's text into a number.
std::unordered_map<std::string_view, std::uint64_t> type_ranks(const std::vector<DirEntry>& entries,
                                                               const std::vector<std::size_t>& indices) {
  std::unordered_map<std::string_view, std::uint64_t> ranks;
  for (const std::size_t i : indices) ranks.emplace(entries[i].kind_text, 0);
  std::vector<std::string_view> texts;
  texts.reserve(ranks.size());
  for (const auto& [text, rank] : ranks) texts.push_back(text);
  std::ranges::sort(texts, [](std::string_view a, std::string_view b) { return natural_compare(a, b) < 0; });
  for (std::size_t r = 0; r < texts.size(); ++r) ranks[texts[r]] = r;
  return ranks;
}

// A name in a sort by its key: the key's first 24 bytes as numbers (names
// often share their first eight, and Chinese ones their first sixteen),
// its slot and the entry.
struct KeyItem {
  std::uint64_t prefix;
  std::uint64_t next;
  std::uint64_t rest;
  std::uint32_t slot;
  std::uint32_t index;
};

KeyItem key_item(const NameKeyCache& cache, std::uint32_t index, std::uint32_t slot) {
  return KeyItem{.prefix = cache.prefix(slot),
                 .next = cache.prefix(slot, 8),
                 .rest = cache.prefix(slot, 16),
                 .slot = slot,
                 .index = index};
}

// The order of two names' keys (negative, zero or positive).
int key_order(const NameKeyCache& cache, const KeyItem& a, const KeyItem& b) {
  if (a.prefix != b.prefix) return a.prefix < b.prefix ? -1 : 1;
  if (a.next != b.next) return a.next < b.next ? -1 : 1;
  if (a.rest != b.rest) return a.rest < b.rest ? -1 : 1;
  return cache.key(a.slot).compare(cache.key(b.slot));
}

// From this many names on, making every name's key and place has the stats
// pool's threads help.
constexpr std::size_t kRankOnPoolFrom = 16'384;
constexpr std::size_t kKeyBlock = 1024;
constexpr std::size_t kKeyHelpers = 7;

// Makes the keys of the names `wanted` points at that have none yet: when
// many are missing, in blocks on the stats pool, then kept in the cache;
// else one by one.
void make_keys(const std::vector<std::string>& names, NameKeyCache& cache, const std::vector<std::uint32_t>& wanted) {
  std::vector<std::uint32_t> missing;
  for (const std::uint32_t i : wanted) {
    if (!cache.has_key(i)) missing.push_back(i);
  }
  if (missing.size() < kRankOnPoolFrom) {
    for (const std::uint32_t i : missing) cache.slot(i, names[i], append_natural_key);
    return;
  }
  std::vector<SortKeyStore> blocks((missing.size() + kKeyBlock - 1) / kKeyBlock);
  base::run_with_pool_help(base::stats_pool(), kKeyHelpers, missing.size(), kKeyBlock,
                           [&](std::size_t begin, std::size_t end) {
                             for (std::size_t m = begin; m < end; ++m) {
                               blocks[begin / kKeyBlock].add(names[missing[m]], append_natural_key);
                             }
                           });
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    cache.take_keys(blocks[b], std::span(missing).subspan(b * kKeyBlock, blocks[b].size()));
  }
}

// The place of each of the names `which` points at (all with keys) in
// their order, `kNoPlace` for the other names; equal names share the place
// of the first of them, so a sort by place keeps them in the order they
// came in.
std::vector<std::uint32_t> places_in_name_order(std::size_t name_count, const NameKeyCache& cache,
                                                const std::vector<std::uint32_t>& which) {
  std::vector<KeyItem> items(which.size());
  for (std::size_t w = 0; w < which.size(); ++w) {
    items[w] = key_item(cache, which[w], cache.slot_of(which[w]));
  }
  const auto order = [&](const KeyItem& a, const KeyItem& b) { return key_order(cache, a, b); };
  const auto less = [&](const KeyItem& a, const KeyItem& b) {
    const int c = order(a, b);
    return c != 0 ? c < 0 : a.index < b.index;
  };
  // A listing's names usually come in their order already.
  if (!std::ranges::is_sorted(items, less)) {
    if (items.size() >= kRankOnPoolFrom) {
      sort_with_pool_help(items, less);
    } else {
      std::ranges::sort(items, less);
    }
  }
  std::vector<std::uint32_t> places(name_count, NameKeyCache::kNoPlace);
  for (std::uint32_t p = 0; p < items.size(); ++p) {
    const bool same = p > 0 && order(items[p - 1], items[p]) == 0;
    places[items[p].index] = same ? places[items[p - 1].index] : p;
  }
  return places;
}

// Every name's place in the names' order, its key made where missing.
void rank_names(const std::vector<std::string>& names, NameKeyCache& cache) {
  std::vector<std::uint32_t> all(names.size());
  std::iota(all.begin(), all.end(), std::uint32_t{0});
  make_keys(names, cache, all);
  cache.set_ranks(places_in_name_order(names.size(), cache, all));
}

// The place of every name that has a key among those names.
void place_keyed_names(std::size_t name_count, NameKeyCache& cache) {
  std::vector<std::uint32_t> keyed;
  keyed.reserve(cache.key_count());
  for (std::uint32_t i = 0; i < name_count; ++i) {
    if (cache.has_key(i)) keyed.push_back(i);
  }
  cache.set_key_places(places_in_name_order(name_count, cache, keyed));
}

// Whether the names' places can order these entries: kept from an earlier
// sort, or made now when the entries are many of the names (a few children
// of a large listing sort faster by their own keys).
bool have_ranks(const std::vector<std::string>& names, NameKeyCache& cache, std::size_t entry_count) {
  cache.follow(names.size());
  if (cache.ranks().size() == names.size()) return true;
  if (entry_count * 2 < names.size()) return false;
  rank_names(names, cache);
  return true;
}

// A record with the whole order in numbers: its folder group and presence,
// its primary and secondary value, its name's place, in ascending terms.
struct RankedRecord {
  std::uint64_t primary = 0;
  std::uint64_t tail = 0;  // secondary << 32 | name place
  std::uint32_t index = 0;
  std::uint8_t head = 0;   // group << 1 | present
};

// How many bits `value` takes.
int width_of(std::uint64_t value) { return static_cast<int>(std::bit_width(value)); }

// `value` moved up by `shift` bits (none left at 64), and its low `width` bits.
std::uint64_t shifted(std::uint64_t value, int shift) { return shift >= 64 ? 0 : value << shift; }
std::uint64_t low_bits(std::uint64_t value, int width) {
  return width >= 64 ? value : value & ((std::uint64_t{1} << width) - 1);
}

// Runs `work(block)` for the blocks [0, `blocks`), with the stats pool's
// threads helping when there are several.
void for_each_block(std::size_t blocks, const std::function<void(std::size_t)>& work) {
  if (blocks == 1) {
    work(0);
    return;
  }
  base::run_with_pool_help(base::stats_pool(), blocks - 1, blocks, 1, [&](std::size_t first, std::size_t last) {
    for (std::size_t b = first; b < last; ++b) work(b);
  });
}

// How many blocks a pass over `count` items is split into: one below the
// count that is worth the pool's help, else one per helper and the caller.
std::size_t block_count(std::size_t count) { return count < kRankOnPoolFrom ? 1 : kKeyHelpers + 1; }

// A stable radix sort of words by their bits from `from_bit` on (the bits
// below carry what a word stands for), in as few passes of at most eleven
// bits as reach the highest bit that differs, each pass as narrow as that
// allows: fewer buckets keep the scattered writes within the cache. A pass
// whose digit is the same in every word is skipped. Many words are counted
// and scattered in blocks side by side, each block's words going to the
// places its counts reserve, which keeps the sort stable.
void radix_sort_words(std::vector<std::uint64_t>& words, int from_bit) {
  constexpr int kMostDigitBits = 11;
  const std::size_t count = words.size();
  if (count < 2) return;
  std::uint64_t varying = 0;
  for (const std::uint64_t w : words) varying |= w ^ words.front();
  const int width = std::max(0, width_of(varying) - from_bit);
  const int passes = (width + kMostDigitBits - 1) / kMostDigitBits;
  if (passes == 0) return;
  const int digit_bits = (width + passes - 1) / passes;
  const std::size_t buckets = std::size_t{1} << digit_bits;
  const std::size_t blocks = block_count(count);
  const std::size_t block_size = (count + blocks - 1) / blocks;
  const auto block_range = [&](std::size_t b) {
    return std::pair(std::min(count, b * block_size), std::min(count, (b + 1) * block_size));
  };
  std::vector<std::uint32_t> counts(blocks * buckets);
  std::vector<std::uint64_t> other(count);
  for (int pass = 0; pass < passes; ++pass) {
    const int shift = from_bit + pass * digit_bits;
    const auto digit = [&](std::uint64_t w) { return static_cast<std::size_t>((w >> shift) & (buckets - 1)); };
    std::ranges::fill(counts, 0);
    for_each_block(blocks, [&](std::size_t b) {
      std::uint32_t* count_of = counts.data() + b * buckets;
      const auto [begin, end] = block_range(b);
      for (std::size_t i = begin; i < end; ++i) ++count_of[digit(words[i])];
    });
    std::size_t in_first = 0;
    for (std::size_t b = 0; b < blocks; ++b) in_first += counts[b * buckets + digit(words.front())];
    if (in_first == count) continue;
    std::uint32_t at = 0;
    for (std::size_t d = 0; d < buckets; ++d) {
      for (std::size_t b = 0; b < blocks; ++b) at += std::exchange(counts[b * buckets + d], at);
    }
    for_each_block(blocks, [&](std::size_t b) {
      std::uint32_t* place_of = counts.data() + b * buckets;
      const auto [begin, end] = block_range(b);
      for (std::size_t i = begin; i < end; ++i) other[place_of[digit(words[i])]++] = words[i];
    });
    words.swap(other);
  }
}

// The records of a sort by numbers (their tails hold no name place) as
// words: the bits of head, primary and secondary that differ between
// records side by side, above `entry_width` bits of the entry. False when
// those do not fit one word.
bool pack_numbers(const std::vector<RankedRecord>& records, int entry_width, std::vector<std::uint64_t>& words) {
  if (records.empty()) return true;
  const RankedRecord& first = records.front();
  std::uint64_t primary_bits = 0, secondary_bits = 0;
  std::uint8_t head_bits = 0;
  for (const RankedRecord& r : records) {
    primary_bits |= r.primary ^ first.primary;
    secondary_bits |= (r.tail ^ first.tail) >> 32;
    head_bits |= static_cast<std::uint8_t>(r.head ^ first.head);
  }
  const int secondary_at = entry_width;
  const int primary_at = secondary_at + width_of(secondary_bits);
  const int head_at = primary_at + width_of(primary_bits);
  if (head_at + width_of(head_bits) > 64) return false;
  words.resize(records.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    const RankedRecord& r = records[i];
    words[i] = shifted(r.head, head_at) | shifted(low_bits(r.primary, head_at - primary_at), primary_at) |
               shifted(low_bits(r.tail >> 32, primary_at - secondary_at), secondary_at) | r.index;
  }
  return true;
}

// A stable radix sort by (head, primary, tail), one byte at a time; bytes
// that are the same in every record cost no pass.
void radix_sort(std::vector<RankedRecord>& records) {
  constexpr int kDigits = 17;
  const auto digit = [](const RankedRecord& r, int d) -> std::uint8_t {
    if (d < 8) return static_cast<std::uint8_t>(r.tail >> (8 * d));
    if (d < 16) return static_cast<std::uint8_t>(r.primary >> (8 * (d - 8)));
    return r.head;
  };
  if (records.size() < 2) return;
  // Only the bytes that differ somewhere are counted and passed over.
  const RankedRecord& first = records.front();
  std::uint64_t tail_bits = 0, primary_bits = 0;
  std::uint8_t head_bits = 0;
  for (const RankedRecord& r : records) {
    tail_bits |= r.tail ^ first.tail;
    primary_bits |= r.primary ^ first.primary;
    head_bits |= static_cast<std::uint8_t>(r.head ^ first.head);
  }
  std::vector<int> varying;
  for (int d = 0; d < kDigits; ++d) {
    const std::uint64_t bits = d < 8 ? tail_bits >> (8 * d) : d < 16 ? primary_bits >> (8 * (d - 8)) : head_bits;
    if ((bits & 0xFF) != 0) varying.push_back(d);
  }
  std::vector<std::array<std::uint32_t, 256>> counts(varying.size());
  for (auto& c : counts) c.fill(0);
  for (const RankedRecord& r : records) {
    for (std::size_t v = 0; v < varying.size(); ++v) ++counts[v][digit(r, varying[v])];
  }
  std::vector<RankedRecord> other(records.size());
  for (std::size_t v = 0; v < varying.size(); ++v) {
    std::array<std::uint32_t, 256>& count = counts[v];
    std::uint32_t at = 0;
    for (std::uint32_t& c : count) at += std::exchange(c, at);
    for (const RankedRecord& r : records) other[count[digit(r, varying[v])]++] = r;
    records.swap(other);
  }
}

// The records of `indices` by their numbers, in ascending terms, each
// with its name's place from `name_ranks` (none: every place 0). Nothing
// when an entry is a volume, which compares other fields.
std::optional<std::vector<RankedRecord>> ranked_records(const std::vector<DirEntry>& entries,
                                                        const std::vector<std::uint32_t>* name_ranks, SortKey key,
                                                        bool ascending, FolderPlacement placement,
                                                        const std::vector<std::size_t>& indices) {
  std::unordered_map<std::string_view, std::uint64_t> type_order;
  if (key == SortKey::Type) type_order = type_ranks(entries, indices);
  const bool by_name = key == SortKey::Name || key == SortKey::Drive;
  std::vector<RankedRecord> records(indices.size());
  std::atomic<bool> volume_seen = false;
  // Reading the entries costs most: a large folder's are read in blocks
  // side by side.
  const std::size_t blocks = block_count(indices.size());
  const std::size_t block_size = (indices.size() + blocks - 1) / blocks;
  for_each_block(blocks, [&](std::size_t b) {
    const std::size_t end = std::min(indices.size(), (b + 1) * block_size);
    for (std::size_t p = std::min(indices.size(), b * block_size); p < end; ++p) {
      const DirEntry& e = entries[indices[p]];
      if (e.volume && key != SortKey::Drive) {
        volume_seen = true;
        return;
      }
      SortRecord h;
      h.group = group_of(e, placement);
      if (by_name) {
        h.present = 1;
      } else {
        fill_head(h, e, key, type_order);
      }
      std::uint32_t rank = name_ranks != nullptr ? (*name_ranks)[indices[p]] : 0;
      if (!ascending) {
        invert_head(h);
        rank = ~rank;
      }
      records[p] = RankedRecord{.primary = h.primary,
                                .tail = (std::uint64_t{h.secondary} << 32) | rank,
                                .index = static_cast<std::uint32_t>(indices[p]),
                                .head = static_cast<std::uint8_t>((h.group << 1) | h.present)};
    }
  });
  if (volume_seen) return std::nullopt;
  return records;
}

auto whole_key(const RankedRecord& r) { return std::tuple(r.head, r.primary, r.tail); }

// Radix-sorts records unless they are in order already: a fresh listing
// comes in its folders-first name order, so sorted by name nothing moves.
void sort_records(std::vector<RankedRecord>& records) {
  if (!std::ranges::is_sorted(records, {}, whole_key)) radix_sort(records);
}

// The sort by the names' places: no key is compared, and the entries are
// read once. False (nothing changed) when an entry is a volume, which
// compares other fields.
bool sort_by_ranks(const std::vector<DirEntry>& entries, const std::vector<std::uint32_t>& name_ranks, SortKey key,
                   bool ascending, FolderPlacement placement, std::vector<std::size_t>& indices) {
  std::optional<std::vector<RankedRecord>> records =
      ranked_records(entries, &name_ranks, key, ascending, placement, indices);
  if (!records) return false;
  // Ties keep the order the records go in: entries with the same name and
  // values stay in their index order.
  if (!std::ranges::is_sorted(indices)) std::ranges::sort(*records, {}, &RankedRecord::index);
  sort_records(*records);
  for (std::size_t p = 0; p < records->size(); ++p) indices[p] = (*records)[p].index;
  return true;
}

bool compares_numbers(SortKey key) {
  return key == SortKey::Size || key == SortKey::Modified || key == SortKey::Folders || key == SortKey::Files;
}

// Entries in the order of their numbers, and the runs of entries that tie
// on them ([begin, end) places in `entries`).
struct NumberOrder {
  std::vector<std::uint32_t> entries;
  std::vector<std::pair<std::size_t, std::size_t>> ties;
};

NumberOrder number_order(std::vector<RankedRecord>& records, int entry_width) {
  NumberOrder out;
  const std::size_t count = records.size();
  out.entries.resize(count);
  const auto find_ties = [&](const auto& same_as_before) {
    for (std::size_t b = 0; b < count;) {
      std::size_t e = b + 1;
      while (e < count && same_as_before(e)) ++e;
      if (e - b > 1) out.ties.emplace_back(b, e);
      b = e;
    }
  };
  std::vector<std::uint64_t> words;
  if (pack_numbers(records, entry_width, words)) {
    radix_sort_words(words, entry_width);
    for (std::size_t p = 0; p < count; ++p) out.entries[p] = static_cast<std::uint32_t>(low_bits(words[p], entry_width));
    find_ties([&](std::size_t p) { return (words[p] ^ words[p - 1]) >> entry_width == 0; });
  } else {
    sort_records(records);
    for (std::size_t p = 0; p < count; ++p) out.entries[p] = records[p].index;
    find_ties([&](std::size_t p) { return whole_key(records[p]) == whole_key(records[p - 1]); });
  }
  return out;
}

// From this many entries on, a run of ties is radix-sorted.
constexpr std::size_t kRadixRunFrom = 1024;

// Orders every run of ties by its names' places in the sort's direction,
// equal names by entry: each entry as a word of (place, entry), a run
// radix-sorted when long; `entries_ascending`: the runs hold their entries
// in ascending order already. False (nothing changed) when a tied name has
// no place.
bool order_ties_by_places(const NameKeyCache& cache, bool ascending, bool entries_ascending, int entry_width,
                          NumberOrder& numbers) {
  std::vector<std::uint64_t> words;
  for (const auto& [begin, end] : numbers.ties) {
    for (std::size_t p = begin; p < end; ++p) {
      const std::uint32_t entry = numbers.entries[p];
      const std::uint32_t place = cache.key_place(entry);
      if (place == NameKeyCache::kNoPlace) return false;
      words.push_back(shifted(ascending ? place : NameKeyCache::kNoPlace - 1 - place, entry_width) | entry);
    }
  }
  std::vector<std::uint64_t> run_words;
  std::size_t at = 0;
  for (const auto& [begin, end] : numbers.ties) {
    const auto first = words.begin() + static_cast<std::ptrdiff_t>(at);
    const auto last = first + static_cast<std::ptrdiff_t>(end - begin);
    if (end - begin >= kRadixRunFrom) {
      run_words.assign(first, last);
      radix_sort_words(run_words, entries_ascending ? entry_width : 0);
      std::ranges::copy(run_words, first);
    } else {
      std::sort(first, last);
    }
    for (std::size_t p = begin; p < end; ++p) {
      numbers.entries[p] = static_cast<std::uint32_t>(low_bits(words[at++], entry_width));
    }
  }
  return true;
}

// Orders every run of ties by its names' keys in the sort's direction,
// equal names by entry: for a few ties among many names that have keys but
// no places, which would cost placing all those names again.
void order_ties_by_keys(const NameKeyCache& cache, bool ascending, NumberOrder& numbers) {
  const auto less = [&](const KeyItem& a, const KeyItem& b) {
    const int c = key_order(cache, a, b);
    if (c != 0) return ascending ? c < 0 : c > 0;
    return a.index < b.index;
  };
  std::vector<KeyItem> run_items;
  for (const auto& [begin, end] : numbers.ties) {
    run_items.clear();
    for (std::size_t p = begin; p < end; ++p) {
      run_items.push_back(key_item(cache, numbers.entries[p], cache.slot_of(numbers.entries[p])));
    }
    if (run_items.size() >= kRankOnPoolFrom) {
      sort_with_pool_help(run_items, less);
    } else {
      std::ranges::sort(run_items, less);
    }
    for (std::size_t p = begin; p < end; ++p) numbers.entries[p] = run_items[p - begin].index;
  }
}

// The sort by a key that compares numbers: the records are ordered by
// their numbers alone, and only the entries that tie on them are ordered
// by name, by the places of the names kept from earlier sorts; names that
// tie without a place get their keys now and every name with a key its
// place, so most names of a folder sorted by size or date never get a key
// and a header click afterwards compares no key at all. False (nothing
// changed) when an entry is a volume.
bool sort_by_numbers(const std::vector<DirEntry>& entries, const std::vector<std::string>& names,
                     NameKeyCache& cache, SortKey key, bool ascending, FolderPlacement placement,
                     std::vector<std::size_t>& indices) {
  std::optional<std::vector<RankedRecord>> records =
      ranked_records(entries, nullptr, key, ascending, placement, indices);
  if (!records) return false;
  const int entry_width = width_of(indices.empty() ? std::size_t{0} : std::ranges::max(indices));
  const bool entries_ascending = std::ranges::is_sorted(indices);
  NumberOrder numbers = number_order(*records, entry_width);
  records.reset();
  const auto by_places = [&] {
    return order_ties_by_places(cache, ascending, entries_ascending, entry_width, numbers);
  };
  if (!numbers.ties.empty() && !by_places()) {
    // The tied entries in their own order, so their names are read front
    // to back and their keys land in the cache in that order.
    std::vector<std::uint8_t> is_tied(std::size_t{1} << entry_width, 0);
    for (const auto& [begin, end] : numbers.ties) {
      for (std::size_t p = begin; p < end; ++p) is_tied[numbers.entries[p]] = 1;
    }
    std::vector<std::uint32_t> tied;
    for (std::uint32_t i = 0; i < is_tied.size(); ++i) {
      if (is_tied[i] != 0) tied.push_back(i);
    }
    make_keys(names, cache, tied);
    if (tied.size() * 2 < cache.key_count()) {
      order_ties_by_keys(cache, ascending, numbers);
    } else {
      place_keyed_names(names.size(), cache);
      by_places();
    }
  }
  for (std::size_t p = 0; p < numbers.entries.size(); ++p) indices[p] = numbers.entries[p];
  return true;
}

}  // namespace

void sort_entry_indices(const std::vector<DirEntry>& entries, const std::vector<std::string>& sort_names, SortKey key,
                        bool ascending, FolderPlacement placement, std::vector<std::size_t>& indices) {
  NameKeyCache keys;
  sort_entry_indices(entries, sort_names, keys, key, ascending, placement, indices);
}

void sort_entry_indices(const std::vector<DirEntry>& entries, const std::vector<std::string>& sort_names,
                        NameKeyCache& name_keys, SortKey key, bool ascending, FolderPlacement placement,
                        std::vector<std::size_t>& indices) {
  name_keys.follow(sort_names.size());
  if (compares_numbers(key) &&
      sort_by_numbers(entries, sort_names, name_keys, key, ascending, placement, indices)) {
    return;
  }
  if (have_ranks(sort_names, name_keys, indices.size()) &&
      sort_by_ranks(entries, name_keys.ranks(), key, ascending, placement, indices)) {
    return;
  }
  if (needs_full_compare(entries, key, indices)) {
    std::ranges::stable_sort(indices, [&](std::size_t i, std::size_t j) {
      return compare_dir_entries(entries[i], entries[j], sort_names[i], sort_names[j], key, ascending, placement) < 0;
    });
    return;
  }
  const bool by_name = key == SortKey::Name || key == SortKey::Drive;
  std::unordered_map<std::string_view, std::uint64_t> ranks;
  if (key == SortKey::Type) ranks = type_ranks(entries, indices);
  NameKeys keys(sort_names, name_keys, ascending);
  std::vector<SortRecord> records(indices.size());
  for (std::size_t p = 0; p < indices.size(); ++p) {
    SortRecord& r = records[p];
    const DirEntry& e = entries[indices[p]];
    r.index = static_cast<std::uint32_t>(indices[p]);
    r.group = group_of(e, placement);
    if (by_name) {
      keys.ensure(r);
      r.primary = r.name_prefix;
      r.present = 1;
    } else {
      fill_head(r, e, key, ranks);
    }
    if (!ascending) invert_head(r);
  }
  const auto less = [&](SortRecord& a, SortRecord& b) {
    if (!same_head(a, b)) return head_less(a, b);
    keys.ensure(a);
    keys.ensure(b);
    return keys.tail_less(a, b);
  };
  // A listing often arrives in the order asked for: one pass finds it.
  bool in_order = true;
  for (std::size_t p = 1; p < records.size() && in_order; ++p) in_order = less(records[p - 1], records[p]);
  if (!in_order) {
    std::ranges::sort(records, head_less);
    for (std::size_t b = 0; b < records.size();) {
      std::size_t e = b + 1;
      while (e < records.size() && same_head(records[b], records[e])) ++e;
      if (e - b > 1) {
        for (std::size_t p = b; p < e; ++p) keys.ensure(records[p]);
        std::sort(records.begin() + static_cast<std::ptrdiff_t>(b), records.begin() + static_cast<std::ptrdiff_t>(e),
                  [&](const SortRecord& x, const SortRecord& y) { return keys.tail_less(x, y); });
      }
      b = e;
    }
  }
  for (std::size_t p = 0; p < records.size(); ++p) indices[p] = records[p].index;
}

}  // namespace quorin::fs
