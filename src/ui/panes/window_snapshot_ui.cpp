/*
 * Converts a window's pane tree to the stored snapshot form and back. Both directions recurse over
 * the tree: leaves become panes with their tabs, and inner nodes become splits with a ratio and a
 * direction. Pane and split ids are not stored; restoring hands out new ones from a single
 * counter, so the focus is saved as a position in the order of collect_pane_ids. Restored values
 * are checked or clamped where they select an entry, an enum value or a split ratio.
 */
#include "ui/panes/window_snapshot_ui.h"

#include <algorithm>
#include <utility>
#include <variant>
#include <vector>

#include "fs/tabs/file_tab_build.h"
#include "fs/locations/location.h"
#include "fs/tabs/view_enums.h"
#include "fs/rows/view_rows.h"
#include "ui/panes/pane_tree.h"

namespace quorin::ui {

namespace {

// Enums are stored as their numeric byte, so renumbering an enumerator changes the meaning of
// saved snapshots. tab_from_record reads the same fields back, and a new field has to be added to
// both.
store::TabSnapshot tab_record(const fs::FileTab& tab) {
  store::TabSnapshot record;
  record.location = tab.location;
  record.history.assign(tab.history.begin(), tab.history.end());
  record.history_index = tab.history_index;
  record.ascending = tab.sort_ascending;
  record.placement = static_cast<std::uint8_t>(tab.placement);
  record.view = static_cast<std::uint8_t>(tab.view_mode);
  record.group_by = static_cast<std::uint8_t>(tab.group_by);
  record.sort_key = static_cast<std::uint8_t>(tab.sort_key);
  record.docked_panel_hidden = tab.preview_hidden;
  record.docked_panel_size = tab.preview_size;
  record.column_preview_hidden = tab.column_preview_hidden;
  record.info_height = tab.info_strip_height;
  record.info_hidden = tab.info_strip_hidden;
  record.gallery_panel_width = tab.gallery_panel_width;
  record.strip_size = tab.gallery_strip_size;
  record.gallery_panel_hidden = tab.gallery_details_hidden;
  return record;
}

store::SnapshotNode node_record(const PaneNode& node) {
  if (const Pane* pane = node.leaf()) {
    store::SnapshotLeaf leaf;
    for (const fs::FileTab& tab : pane->tabs) leaf.tabs.push_back(tab_record(tab));
    leaf.active = pane->active;
    return store::SnapshotNode{std::move(leaf)};
  }
  // A node that is not a leaf holds a split, so split() is dereferenced without a test. The ratio
  // saved is the split's target, not current_ratio.
  const PaneSplit& split = *node.split();
  const auto direction = split.direction == SplitDirection::SideBySide ? store::SplitDirection::Horizontal
                                                                       : store::SplitDirection::Vertical;
  return store::SnapshotNode{store::SnapshotSplit(node_record(*split.first), node_record(*split.second),
                                                  split.ratio, direction)};
}

// Lists the location afresh, then lays the saved fields over the new tab. The row rebuild must
// stay last, since it depends on the sort, group and placement values set before it.
fs::FileTab tab_from_record(const fs::TabContext& ctx, const store::TabSnapshot& record) {
  fs::FileTab tab = fs::file_tab_from_session(ctx, record.location);
  // A history whose current entry is no longer the location would send Back
  // somewhere the tab never was; the tab then starts a history of its own.
  if (record.history.size() > 1 && record.history_index < record.history.size() &&
      record.history[record.history_index] == record.location) {
    // With a history of A, B, C and index 1, it is taken over only if the saved location is B. The
    // index is checked against the size before it is used, and a history of one entry is not
    // copied.
    tab.history.assign(record.history.begin(), record.history.end());
    tab.history_index = static_cast<std::size_t>(record.history_index);
  }
  tab.sort_ascending = record.ascending;
  tab.preview_hidden = record.docked_panel_hidden;
  tab.preview_size = record.docked_panel_size;
  tab.column_preview_hidden = record.column_preview_hidden;
  tab.info_strip_height = record.info_height;
  tab.info_strip_hidden = record.info_hidden;
  tab.gallery_panel_width = record.gallery_panel_width;
  tab.gallery_strip_size = record.strip_size;
  tab.gallery_details_hidden = record.gallery_panel_hidden;
  // Bytes outside an enum's range come from a newer or damaged file and
  // leave the fresh tab's value.
  if (record.view <= static_cast<std::uint8_t>(fs::ViewMode::Columns)) tab.view_mode = fs::ViewMode{record.view};
  // Only the upper bound is tested, so the enumerator named in each check must be the highest of
  // its enum. One added after it would be rejected here until the check is changed.
  if (record.sort_key <= static_cast<std::uint8_t>(fs::SortKey::Drive)) tab.sort_key = fs::SortKey{record.sort_key};
  if (record.group_by <= static_cast<std::uint8_t>(fs::GroupBy::Extension)) tab.group_by = fs::GroupBy{record.group_by};
  if (record.placement <= static_cast<std::uint8_t>(fs::FolderPlacement::FilesFirst)) {
    tab.placement = fs::FolderPlacement{record.placement};
  }
  // The listing was ordered with the fresh tab's settings.
  fs::rebuild_and_relabel(tab, ctx);
  return tab;
}

// Ids are given out parent first, then the first child, then the second. A root split with a pane
// and a nested split of two panes gets 1 for the root, 2 for the pane, 3 for the nested split, and
// 4 and 5 for its panes, leaving the counter at 6.
PaneNode build_node(const fs::TabContext& ctx, const store::SnapshotNode& node, std::uint32_t& counter,
                    float width) {
  if (const auto* leaf = std::get_if<store::SnapshotLeaf>(&node.content)) {
    std::vector<fs::FileTab> tabs;
    for (const store::TabSnapshot& record : leaf->tabs) tabs.push_back(tab_from_record(ctx, record));
    // A leaf saved without tabs still gets one, because tabs.front() and the size() - 1 below need
    // a list that is not empty.
    if (tabs.empty()) tabs.push_back(fs::file_tab_from_session(ctx, ""));
    const std::uint32_t id = counter++;
    Pane pane = new_pane(id, std::move(tabs.front()), width);
    for (std::size_t i = 1; i < tabs.size(); ++i) pane.tabs.push_back(std::move(tabs[i]));
    // A saved index past the end selects the last tab: 5 with three tabs becomes 2.
    pane.active = std::min<std::size_t>(static_cast<std::size_t>(leaf->active), pane.tabs.size() - 1);
    return PaneNode{std::move(pane)};
  }
  const auto& record = std::get<store::SnapshotSplit>(node.content);
  PaneSplit split;
  split.split_id = counter++;
  split.ratio = std::clamp(record.ratio, kMinRatio, kMaxRatio);
  // Both ratios start equal, so the restored split is already at its target.
  split.current_ratio = split.ratio;
  split.direction = record.direction == store::SplitDirection::Horizontal ? SplitDirection::SideBySide
                                                                          : SplitDirection::Stacked;
  // Only side-by-side children share the width: 1000 at ratio 0.3 gives 300 and 700, while stacked
  // children both get 1000.
  const float first_width = split.direction == SplitDirection::SideBySide ? width * split.ratio : width;
  const float second_width = split.direction == SplitDirection::SideBySide ? width - first_width : width;
  split.first = std::make_unique<PaneNode>(build_node(ctx, *record.first, counter, first_width));
  split.second = std::make_unique<PaneNode>(build_node(ctx, *record.second, counter, second_width));
  return PaneNode{std::move(split)};
}

}  // namespace

store::WindowSnapshot snapshot_window(const UiState& ui) {
  store::WindowSnapshot snapshot;
  snapshot.root = node_record(ui.pane_root);
  std::vector<std::uint32_t> ids;
  collect_pane_ids(ui.pane_root, ids);
  const auto it = std::find(ids.begin(), ids.end(), ui.focused_pane_id);
  // A focused id that is not in the tree is saved as position 0, the first pane.
  snapshot.focused = it == ids.end() ? 0 : static_cast<std::uint64_t>(it - ids.begin());
  return snapshot;
}

UiState ui_state_from_snapshot(const fs::TabContext& ctx, const store::WindowSnapshot& snapshot,
                               std::function<void()> wake, float width) {
  // The placeholder pane on the start page is replaced at once; it only
  // gives the rest of the window state its defaults.
  UiState ui = new_ui_state(ctx, fs::welcome_location(), std::move(wake), width);
  std::uint32_t counter = 1;
  ui.pane_root = build_node(ctx, snapshot.root, counter, std::max(width - 4.0F, 0.0F));
  // The counter now stands one past the last id used in the tree, so ids taken from here on do not
  // collide with restored panes or splits.
  ui.next_pane_id = counter;
  std::vector<std::uint32_t> ids;
  collect_pane_ids(ui.pane_root, ids);
  // ids has at least one entry, since every branch built above ends in a pane; front() relies on
  // that.
  ui.focused_pane_id = snapshot.focused < ids.size() ? ids[static_cast<std::size_t>(snapshot.focused)] : ids.front();
  return ui;
}

}  // namespace quorin::ui
