#include "fs/rows/entry_order.h"

#include <algorithm>

namespace quorin::fs {

void sort_folders_first(std::vector<DirEntry>& entries, const ListingServices& services) {
  std::stable_sort(entries.begin(), entries.end(), [&](const DirEntry& a, const DirEntry& b) {
    if (a.is_folder != b.is_folder) return a.is_folder;
    return services.name_order(a.name, b.name) < 0;
  });
}

}  // namespace quorin::fs
