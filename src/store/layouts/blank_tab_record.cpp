/*
 * Builds the smallest snapshots, a tab with just its location set and a window whose root is one
 * leaf with that tab focused.
 */
#include "store/layouts/blank_tab_record.h"

#include <string>

namespace quorin::store {

TabSnapshot blank_tab_record(std::string_view location) {
  TabSnapshot tab;
  tab.location = std::string(location);
  return tab;
}

WindowSnapshot one_tab_snapshot(std::string_view location) {
  SnapshotLeaf leaf;
  leaf.tabs.push_back(blank_tab_record(location));
  return WindowSnapshot{.root = SnapshotNode{std::move(leaf)}, .focused = 0};
}

}  // namespace quorin::store
