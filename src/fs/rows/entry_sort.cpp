#include "fs/rows/entry_sort.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>

#include "fs/rows/natural_compare.h"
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

// The head of a record by a key that compares numbers (not Name, Drive or
// Type), in ascending terms.
void fill_head(SortRecord& r, const DirEntry& e, SortKey key) {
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
    case SortKey::Name:
    case SortKey::Drive:
    case SortKey::Type: break;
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

}  // namespace

void sort_entry_indices(const std::vector<DirEntry>& entries, const std::vector<std::string>& sort_names, SortKey key,
                        bool ascending, FolderPlacement placement, std::vector<std::size_t>& indices) {
  NameKeyCache keys;
  sort_entry_indices(entries, sort_names, keys, key, ascending, placement, indices);
}

void sort_entry_indices(const std::vector<DirEntry>& entries, const std::vector<std::string>& sort_names,
                        NameKeyCache& name_keys, SortKey key, bool ascending, FolderPlacement placement,
                        std::vector<std::size_t>& indices) {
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
    } else if (key == SortKey::Type) {
      r.present = 1;
      r.primary = ranks.find(e.kind_text)->second;
    } else {
      fill_head(r, e, key);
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
