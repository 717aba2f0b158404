/*
 * Decides which sub-folders of a tab are loaded next and keeps the record of loads in flight.
 * Paths wait in the tab's queue until take_pending_children moves them to the in-flight map and
 * returns requests for the caller to start. queue_child_loads registers folders directly, past
 * both the queue and the limits.
 */
#include "fs/listing/child_loads.h"

#include <unordered_set>

namespace quorin::fs {

namespace {

bool loaded_or_in_flight(const FileTab& tab, std::string_view folder) {
  return tab.loaded_folders.contains(folder) || tab.child_loads_in_flight.contains(folder);
}

ChildLoadRequest register_in_flight(FileTab& tab, std::string path) {
  base::CancelToken token;
  // The map and the request each hold the token, so cancel_child_loads can reach a running load
  // through the map.
  tab.child_loads_in_flight.emplace(path, token);
  return ChildLoadRequest{.path = std::move(path), .cancel = std::move(token)};
}

}  // namespace

void queue_child_load(FileTab& tab, std::size_t index) {
  if (index >= tab.entries.size()) return;
  const DirEntry& entry = tab.entries[index];
  if (!is_real_folder_entry(entry) || loaded_or_in_flight(tab, entry.path)) return;
  tab.child_load_queue.push_back(entry.path);
}

void queue_all_children(FileTab& tab) {
  std::unordered_set<std::string> queued(tab.child_load_queue.begin(), tab.child_load_queue.end());
  for (const DirEntry& entry : tab.entries) {
    if (!is_real_folder_entry(entry) || loaded_or_in_flight(tab, entry.path)) continue;
    // The set spares a search of the whole queue for each entry and also catches a path listed
    // twice.
    if (queued.insert(entry.path).second) tab.child_load_queue.push_back(entry.path);
  }
}

std::vector<ChildLoadRequest> take_pending_children(FileTab& tab) {
  if (tab.entries.size() > kMaxEntriesForChildLoads) {
    tab.big_directory = true;
    tab.child_load_queue.clear();
    return {};
  }
  std::vector<ChildLoadRequest> started;
  // Each registration grows the map, so the limit is checked afresh: with 126 in flight and 5
  // waiting, two start and three stay queued.
  while (!tab.child_load_queue.empty() && tab.child_loads_in_flight.size() < kMaxChildLoadsInFlight) {
    std::string path = std::move(tab.child_load_queue.front());
    tab.child_load_queue.pop_front();
    // A path may have been queued twice, or loaded since it was queued; skipping it uses up no
    // slot.
    if (loaded_or_in_flight(tab, path)) continue;
    started.push_back(register_in_flight(tab, std::move(path)));
  }
  return started;
}

void cancel_child_loads(FileTab& tab) {
  for (auto& [folder, token] : tab.child_loads_in_flight) token.cancel();
  tab.child_loads_in_flight.clear();
}

bool needs_child_loads(const FileTab& tab) {
  for (std::size_t i = 1; i < tab.column_paths.size(); ++i) {
    if (!loaded_or_in_flight(tab, tab.column_paths[i])) return true;
  }
  return false;
}

std::vector<ChildLoadRequest> queue_child_loads(FileTab& tab, std::span<const std::string> folders) {
  std::vector<ChildLoadRequest> started;
  for (const std::string& folder : folders) {
    if (loaded_or_in_flight(tab, folder)) continue;
    // Registering at once means a folder repeated in `folders` starts only one load.
    started.push_back(register_in_flight(tab, folder));
  }
  return started;
}

}  // namespace quorin::fs
