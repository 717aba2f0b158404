#include "fs/rows/entry_sort.h"

#include <algorithm>
#include <cmath>

#include "fs/rows/natural_compare.h"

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

void sort_entry_indices(const std::vector<DirEntry>& entries, const std::vector<std::string>& sort_names, SortKey key,
                        bool ascending, FolderPlacement placement, std::vector<std::size_t>& indices) {
  std::ranges::stable_sort(indices, [&](std::size_t i, std::size_t j) {
    return compare_dir_entries(entries[i], entries[j], sort_names[i], sort_names[j], key, ascending, placement) < 0;
  });
}

}  // namespace quorin::fs
