/*
 * Flips a folder between expanded and collapsed in the tab's `expanded` set, keeps its child load
 * in step, and rebuilds the rows.
 */
#include "fs/tabs/tree_expansion.h"

#include <string>
#include <utility>

#include "fs/rows/view_rows.h"

namespace quorin::fs {

namespace {

void cancel_child_load(FileTab& tab, std::string_view folder) {
  const auto found = tab.child_loads_in_flight.find(folder);
  if (found == tab.child_loads_in_flight.end()) return;
  // Cancelled before the erase, which destroys the entry. Dropping the entry also keeps a later
  // expand from taking the folder as still loading.
  found->second.cancel();
  tab.child_loads_in_flight.erase(found);
}

}  // namespace

ExpandResult toggle_expanded(FileTab& tab, const TabContext& ctx, std::string_view folder, const base::Clock& clock) {
  ExpandResult result;
  if (const auto found = tab.expanded.find(folder); found != tab.expanded.end()) {
    tab.expanded.erase(found);
    cancel_child_load(tab, folder);
  } else {
    tab.expanded.emplace(folder);
    result.change = ExpandChange::Expanded;
    const std::string path(folder);
    // One folder is passed, so the front request is the one for it; an empty result leaves `load`
    // unset.
    if (auto loads = queue_child_loads(tab, std::span(&path, 1)); !loads.empty()) result.load = std::move(loads.front());
  }
  // The footer counts the rows too, so it changes with them.
  rebuild_and_relabel(tab, ctx, clock);
  return result;
}

}  // namespace quorin::fs
