/*
 * Copies a folder's statistics into the tab's matching entry and notes the change for the view,
 * going by path because the entry's index may have moved.
 */
#include "fs/tabs/folder_stats.h"

#include <optional>


namespace quorin::fs {

namespace {

std::optional<std::size_t> folder_entry(const FileTab& tab, std::string_view path, std::size_t hint) {
  const auto matches = [&](std::size_t i) { return tab.entries[i].is_folder && tab.entries[i].path == path; };
  // The hint is bounds-checked before use and must match the path too, since the entries may have
  // been replaced; a miss costs a linear scan.
  if (hint < tab.entries.size() && matches(hint)) return hint;
  for (std::size_t i = 0; i < tab.entries.size(); ++i) {
    if (matches(i)) return i;
  }
  return std::nullopt;
}

}  // namespace

bool apply_folder_stats(FileTab& tab, std::string_view path, std::size_t index_hint, const store::DirStats& stats) {
  const std::optional<std::size_t> index = folder_entry(tab, path, index_hint);
  if (!index) return false;
  DirEntry& entry = tab.entries[*index];
  entry.folders_below = stats.folders;
  entry.files_below = stats.files;
  entry.bytes_below = stats.size;
  entry.count_state = stats.complete ? kCountKnown : kCountPartial;
  note_change(tab, TabChange::Kind::StatsChanged, *index);
  return true;
}

}  // namespace quorin::fs
