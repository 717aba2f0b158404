#include "fs/tree_expansion.h"

#include <string>
#include <utility>
#include <vector>

#include "fs/dir_listing.h"
#include "fs/file_tab_build.h"
#include "fs/tab_labels.h"
#include "fs/unicode_lower.h"
#include "fs/view_rows.h"

namespace quorin::fs {

namespace {

// Lists the folder and adds its items to the tab as the folder's children.
bool load_children(FileTab& tab, std::string_view folder) {
  auto listed = list_location(folder);
  if (!listed) return false;
  std::vector<std::size_t> children;
  children.reserve(listed->size());
  for (DirEntry& entry : *listed) {
    children.push_back(tab.entries.size());
    tab.sort_names.push_back(unicode_lower(entry.name));
    tab.entries.push_back(std::move(entry));
  }
  tab.row_cache.resize(tab.entries.size());
  tab.children.insert_or_assign(std::string(folder), std::move(children));
  tab.loaded_folders.emplace(folder);
  refill_icon_keys(tab);
  return true;
}

void cancel_child_load(FileTab& tab, std::string_view folder) {
  const auto found = tab.child_loads_in_flight.find(folder);
  if (found == tab.child_loads_in_flight.end()) return;
  found->second.cancel();
  tab.child_loads_in_flight.erase(found);
}

}  // namespace

ExpandChange toggle_expanded(FileTab& tab, const TabContext& ctx, std::string_view folder, const base::Clock& clock) {
  ExpandChange change = ExpandChange::Collapsed;
  if (const auto found = tab.expanded.find(folder); found != tab.expanded.end()) {
    tab.expanded.erase(found);
    cancel_child_load(tab, folder);
  } else {
    if (!tab.loaded_folders.contains(folder) && !load_children(tab, folder)) return ExpandChange::Unchanged;
    tab.expanded.emplace(folder);
    change = ExpandChange::Expanded;
  }
  rebuild_view(tab, clock);
  update_count_labels(tab, ctx);
  return change;
}

}  // namespace quorin::fs
