/*
 * Maps entries of a tab to icon keys, one key for each index given, so callers can pair keys with
 * rows by position. The row form clamps its range and collects the entry index of each row, then
 * leaves the lookup to the entry form.
 */
#include "ui/views/details/row_icons.h"

#include <algorithm>
#include <string>

#include "fs/listing/dir_entry.h"
#include "fs/locations/volume_roots.h"

namespace quorin::ui {

std::vector<fs::IconKey> entry_icon_keys(const Tab& tab, std::span<const std::size_t> entries) {
  std::vector<fs::IconKey> keys;
  keys.reserve(entries.size());
  std::optional<std::vector<std::string>> roots;
  for (const std::size_t index : entries) {
    if (index >= tab.entries.size()) {
      // Pushing a key instead of skipping keeps the later keys at their places.
      keys.push_back(fs::IconKey::folder());
      continue;
    }
    const fs::DirEntry& entry = tab.entries[index];
    if (entry.is_folder && !roots) roots = fs::list_volume_roots();
    keys.push_back(fs::file_icon_key(fs::entry_real_path(entry), entry.is_folder,
                                     entry.is_folder ? std::span<const std::string>(*roots) : std::span<const std::string>{}));
  }
  return keys;
}

std::vector<fs::IconKey> row_icon_keys(const Tab& tab, std::size_t first, std::size_t end) {
  end = std::min(end, tab.rows.size());
  // Also keeps end - first from wrapping when first lies past the last row.
  if (first >= end) return {};
  std::vector<std::size_t> entries;
  entries.reserve(end - first);
  for (std::size_t i = first; i < end; ++i) entries.push_back(tab.rows[i].entry);
  return entry_icon_keys(tab, entries);
}

}  // namespace quorin::ui
