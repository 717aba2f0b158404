/*
 * Decides what a following preview shows from a tab's selection, cursor and location.
 * follow_target picks the tab, and follow_target_of_tab fills in the target from it. Paths are
 * copied into the result, so it stays valid when the tab changes later.
 */
#include "ui/window/walks/follow_target.h"

#include <limits>

#include "ui/views/file_view/pane_tree.h"

namespace quorin::ui {

namespace {

// Compares b with the room left above a, so the test itself cannot wrap: with a 5 below the
// maximum, b = 10 exceeds 5 and the maximum is returned.
std::uint64_t saturating_add(std::uint64_t a, std::uint64_t b) {
  return b > std::numeric_limits<std::uint64_t>::max() - a ? std::numeric_limits<std::uint64_t>::max() : a + b;
}

}  // namespace

FollowTarget follow_target_of_tab(const Tab& tab) {
  FollowTarget target;
  if (tab.selection.size() == 1) {
    target.kind = FollowTarget::Kind::Item;
    target.item = *tab.selection.begin();
    return target;
  }
  if (tab.selection.size() > 1) {
    target.kind = FollowTarget::Kind::Summary;
    target.item = tab.cursor;
    target.selected = tab.selection.size();
    // The split counts come from the listed entries: with three paths selected and one of them not
    // in entries, selected is 3 while files and folders add up to 2.
    for (const fs::DirEntry& entry : tab.entries) {
      if (!tab.selection.contains(entry.path)) continue;
      if (entry.is_folder) {
        ++target.selected_folders;
      } else {
        ++target.selected_files;
        target.files_size = saturating_add(target.files_size, entry.size);
      }
    }
    return target;
  }
  if (tab.cursor) {
    target.kind = FollowTarget::Kind::Item;
    target.item = tab.cursor;
    return target;
  }
  target.kind = FollowTarget::Kind::Folder;
  target.folder = tab.location;
  return target;
}

FollowTarget follow_target(const PaneNode& root, std::uint32_t pane_id) {
  const Pane* pane = find_pane(root, pane_id);
  if (pane == nullptr) return FollowTarget{.kind = FollowTarget::Kind::PaneGone};
  const Tab& active = active_tab(*pane);
  if (is_plain_folder_tab(active)) return follow_target_of_tab(active);
  const std::optional<std::size_t> source = source_folder_tab_index(*pane);
  if (!source) return FollowTarget{.kind = FollowTarget::Kind::NoSource};
  return follow_target_of_tab(pane->tabs[*source]);
}

}  // namespace quorin::ui
