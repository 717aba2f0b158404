#include "fs/listing/child_load_job.h"

#include <exception>
#include <utility>

#include "fs/listing/dir_listing.h"
#include "fs/listing/icon_key.h"
#include "fs/rows/unicode_lower.h"

namespace quorin::fs {

void dir_load_job(ChildLoadJob job) {
  if (job.cancel.cancelled()) return;
  std::vector<DirEntry> entries;
  try {
    if (job.list) {
      entries = job.list(job.path);
    } else if (auto listed = list_location(job.path)) {
      entries = std::move(*listed);
    }
  } catch (const std::exception&) {
    // Nothing may escape a worker; a folder that could not be listed shows
    // as empty.
    entries.clear();
  }
  if (job.cancel.cancelled()) return;
  if (job.sender) {
    job.sender->send(ChildLoadResult{.path = std::move(job.path), .entries = std::move(entries), .generation = job.generation});
  }
  if (job.wake) job.wake();
}

std::vector<std::size_t> ingest_children(FileTab& tab, std::string_view folder, std::vector<DirEntry> children) {
  if (tab.loaded_folders.contains(folder)) return {};
  const std::size_t first = tab.entries.size();
  std::vector<std::size_t>& listed = tab.children[std::string(folder)];
  const bool selected = tab.selection.contains(folder);
  std::vector<std::size_t> added;
  added.reserve(children.size());
  for (DirEntry& child : children) {
    const std::size_t index = first + added.size();
    tab.icon_keys.insert(file_icon_key(child.path, child.is_folder));
    tab.sort_names.push_back(unicode_lower(child.name));
    if (selected) tab.selection.insert(child.path);
    tab.entries.push_back(std::move(child));
    tab.row_cache.emplace_back();
    listed.push_back(index);
    added.push_back(index);
  }
  if (const auto running = tab.child_loads_in_flight.find(folder); running != tab.child_loads_in_flight.end()) {
    tab.child_loads_in_flight.erase(running);
  }
  tab.loaded_folders.emplace(folder);
  return added;
}

}  // namespace quorin::fs
