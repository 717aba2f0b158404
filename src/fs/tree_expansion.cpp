/*
 * Opens or closes one folder in a tab's tree, listing its children first if the tab does not have
 * them, then rebuilds the rows and refreshes the count labels.
 */
#include "fs/tree_expansion.h"

#include <utility>

#include "fs/child_load_job.h"
#include "fs/dir_listing.h"
#include "fs/tab_labels.h"
#include "fs/view_rows.h"

namespace quorin::fs {

namespace {

// Lists the folder now and adds its items to the tab as its children.
bool load_children(FileTab& tab, std::string_view folder) {
  auto listed = list_location(folder);
  if (!listed) return false;
  ingest_children(tab, folder, std::move(*listed));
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
    // Listing comes before the expanded mark, so a failure leaves the tab as it was. Collapsing
    // does not touch loaded_folders, so a folder still in it reopens without a new listing.
    if (!tab.loaded_folders.contains(folder) && !load_children(tab, folder)) return ExpandChange::Unchanged;
    tab.expanded.emplace(folder);
    change = ExpandChange::Expanded;
  }
  rebuild_view(tab, clock);
  update_count_labels(tab, ctx);
  return change;
}

}  // namespace quorin::fs
