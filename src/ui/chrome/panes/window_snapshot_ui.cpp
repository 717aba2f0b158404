/*
 * Turns a window's tree of panes into a record that can be stored, and builds the tree again from
 * such a record. Saving walks the tree recursively and writes the links of preview tabs as
 * positions, since pane and tab ids are handed out anew on loading. Loading builds panes first and
 * collects those links on the way, then resolves them once the whole tree stands, because a link
 * may point to a pane built later. Links into other windows are handed to the caller. Both
 * directions rely on collect_pane_ids giving the same order for the same tree shape.
 */
#include "ui/chrome/panes/window_snapshot_ui.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "fs/tabs/file_tab_build.h"
#include "ui/views/terminal/terminal_session.h"
#include "fs/locations/location.h"
#include "fs/tabs/view_enums.h"
#include "fs/rows/view_rows.h"
#include "ui/views/panes/pane_tree.h"
#include "ui/views/terminal/terminal_tab.h"
#include "ui/views/panes/tab_build.h"
#include "ui/views/panes/tab_rows.h"
#include "ui/views/panes/tab_context.h"

namespace quorin::ui {

namespace {

// Pane positions count the window's panes in tree order; the follow link
// of a preview tab names panes and tabs by position, since ids do not
// survive a restart.
std::optional<store::PreviewFollow> follow_record(const fs::PreviewFollow& follow, const PaneNode& root,
                                                 const RemoteGroupNamer& name_remote) {
  // The index of an id in this list is the position that gets saved; resolve_follow uses a list
  // collected the same way to turn it back into an id.
  std::vector<std::uint32_t> ids;
  collect_pane_ids(root, ids);
  const auto position_of = [&](std::uint64_t pane_id) -> std::optional<std::uint64_t> {
    const auto it = std::find(ids.begin(), ids.end(), pane_id);
    if (it == ids.end()) return std::nullopt;
    return static_cast<std::uint64_t>(it - ids.begin());
  };
  switch (follow.kind) {
    case fs::PreviewFollow::Kind::Focus:
      return store::PreviewFollow{store::FollowFocus{}};
    case fs::PreviewFollow::Kind::Pin:
      return store::PreviewFollow{store::FollowPin{follow.path}};
    case fs::PreviewFollow::Kind::Group: {
      // A pane of another window is named by the session's window list,
      // which only the caller knows.
      if (follow.remote_window) {
        // Without a namer, or when it does not know the pane, no link is saved, and the preview
        // tab comes back with its default follow.
        if (!name_remote) return std::nullopt;
        const auto named = name_remote(*follow.remote_window, static_cast<std::uint32_t>(follow.pane_id));
        if (!named) return std::nullopt;
        return store::PreviewFollow{store::FollowRemoteGroup{named->window, named->group}};
      }
      const auto position = position_of(follow.pane_id);
      if (!position) return std::nullopt;
      return store::PreviewFollow{store::FollowGroup{*position}};
    }
    case fs::PreviewFollow::Kind::Tab:
      // Searches all panes for the tab's id and saves where it was found: the second tab of the
      // third pane becomes (2, 1).
      for (std::size_t p = 0; p < ids.size(); ++p) {
        const Pane* pane = find_pane(root, ids[p]);
        if (pane == nullptr) continue;
        for (std::size_t t = 0; t < pane->tabs.size(); ++t) {
          if (pane->tabs[t].tab_id == follow.tab_id) return store::PreviewFollow{store::FollowTab{p, t}};
        }
      }
      // The followed tab is no longer in this window, so nothing is saved for the link.
      return std::nullopt;
  }
  return std::nullopt;
}

// Enums are stored as plain bytes; tab_from_record checks their range before it turns them back.
store::TabSnapshot tab_record(const Tab& tab, const PaneNode& root, const RemoteGroupNamer& name_remote) {
  store::TabSnapshot record;
  record.location = tab.location;
  if (tab.terminal) {
    record.terminal = store::TerminalSnapshot{.shell_id = shell_profile_id(tab.terminal->profile),
                                              .working_folder = tab.terminal->working_folder};
  }
  // Can stay empty even for a preview tab, when its target cannot be named by position.
  if (tab.preview) record.follow = follow_record(tab.preview->follow, root, name_remote);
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

// `root` goes down the recursion unchanged beside `node`, because a preview tab deep in the tree
// needs the positions of all panes, not just those below it.
store::SnapshotNode node_record(const PaneNode& node, const PaneNode& root, const RemoteGroupNamer& name_remote) {
  if (const Pane* pane = node.leaf()) {
    store::SnapshotLeaf leaf;
    for (const Tab& tab : pane->tabs) leaf.tabs.push_back(tab_record(tab, root, name_remote));
    leaf.active = pane->active;
    return store::SnapshotNode{std::move(leaf)};
  }
  // A node that is not a leaf is taken to be a split with both children set.
  const PaneSplit& split = *node.split();
  // build_node holds the reverse of this mapping, so the two must change together.
  const auto direction = split.direction == SplitDirection::SideBySide ? store::SplitDirection::Horizontal
                                                                       : store::SplitDirection::Vertical;
  return store::SnapshotNode{store::SnapshotSplit(node_record(*split.first, root, name_remote),
                                                  node_record(*split.second, root, name_remote),
                                                  split.ratio, direction)};
}

// A preview tab whose link names panes by position, resolved once the whole
// tree is built.
struct PendingFollow {
  // The new id given by build_node, not a saved position; `link` still holds saved positions.
  std::uint32_t pane_id = 0;
  std::size_t tab_index = 0;
  store::PreviewFollow link;
};

// Handles the locations that do not stand for a folder listing: terminals, previews and sidebar
// sections. Nothing is returned for other locations, and tab_from_record then builds a file tab.
std::optional<Tab> special_tab_from_record(const ui::TabContext& ctx, const store::TabSnapshot& record) {
  if (fs::is_terminal_location(record.location)) {
    // An unknown or missing shell id gives the default shell, which leads
    // the list of available shells; without a folder the shell starts where
    // the program was started.
    ShellProfile profile = record.terminal ? parse_shell_profile(record.terminal->shell_id) : ShellProfile{};
    std::string folder = record.terminal && !record.terminal->working_folder.empty() ? record.terminal->working_folder
                                                                                    : std::string(".");
    return new_terminal_tab(ctx, std::move(profile), std::move(folder));
  }
  // Starts with the default follow; panes_from_snapshot puts the saved link in afterwards.
  if (fs::is_preview_location(record.location)) return ui::new_preview_tab(ctx, fs::PreviewFollow{});
  if (const auto section = fs::parse_sidebar_section_location(record.location)) {
    return ui::new_sidebar_section_tab(ctx, *section);
  }
  return std::nullopt;
}

Tab tab_from_record(const ui::TabContext& ctx, const store::TabSnapshot& record) {
  // Special tabs return here, so the saved history, sorting and panel sizes below reach file tabs
  // only.
  if (std::optional<Tab> special = special_tab_from_record(ctx, record)) return std::move(*special);
  Tab tab = ui::file_tab_from_session(ctx, record.location);
  // A history whose current entry is no longer the location would send Back
  // somewhere the tab never was; the tab then starts a history of its own.
  if (record.history.size() > 1 && record.history_index < record.history.size() &&
      record.history[record.history_index] == record.location) {
    // With a history of A, B, C and index 1, the list is taken over only if the location is B. The
    // index was checked against the size first, so a damaged one is never used to read the list.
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
  // The named enumerator is the highest value accepted. One added above it would be dropped on
  // loading until the bound here is raised as well.
  if (record.sort_key <= static_cast<std::uint8_t>(fs::SortKey::Drive)) tab.sort_key = fs::SortKey{record.sort_key};
  if (record.group_by <= static_cast<std::uint8_t>(fs::GroupBy::Extension)) tab.group_by = fs::GroupBy{record.group_by};
  if (record.placement <= static_cast<std::uint8_t>(fs::FolderPlacement::FilesFirst)) {
    tab.placement = fs::FolderPlacement{record.placement};
  }
  // The listing was ordered with the fresh tab's settings.
  ui::rebuild_and_relabel(tab, ctx);
  return tab;
}

// Hands out ids from one counter, parents before children: a split of two panes starting at 1
// becomes split 1 with panes 2 and 3, and the counter ends at 4. `width` is the space for this
// node and is divided on the way down, so that new panes start with a fitting width.
PaneNode build_node(const ui::TabContext& ctx, const store::SnapshotNode& node, std::uint32_t& counter,
                    float width, std::vector<PendingFollow>& follows) {
  if (const auto* leaf = std::get_if<store::SnapshotLeaf>(&node.content)) {
    const std::uint32_t id = counter++;
    std::vector<Tab> tabs;
    for (const store::TabSnapshot& record : leaf->tabs) {
      tabs.push_back(tab_from_record(ctx, record));
      // The tab is noted by pane id and index and not by pointer, since it still moves as the
      // vector grows and when the pane takes it over. A link saved for a tab that is not a preview
      // is ignored.
      if (tabs.back().preview && record.follow) follows.push_back({id, tabs.size() - 1, *record.follow});
    }
    // A pane needs at least one tab: front() below would have nothing to take, and the size less
    // one would wrap around.
    if (tabs.empty()) tabs.push_back(ui::file_tab_from_session(ctx, ""));
    Pane pane = new_pane(id, std::move(tabs.front()), width);
    for (std::size_t i = 1; i < tabs.size(); ++i) pane.tabs.push_back(std::move(tabs[i]));
    // An active index beyond the end selects the last tab: 7 with three tabs becomes 2.
    pane.active = std::min<std::size_t>(static_cast<std::size_t>(leaf->active), pane.tabs.size() - 1);
    return PaneNode{std::move(pane)};
  }
  const auto& record = std::get<store::SnapshotSplit>(node.content);
  PaneSplit split;
  split.split_id = counter++;
  // A stored ratio outside the allowed range is pulled back to the nearest limit, and the current
  // ratio starts out equal to it.
  split.ratio = std::clamp(record.ratio, kMinRatio, kMaxRatio);
  split.current_ratio = split.ratio;
  split.direction = record.direction == store::SplitDirection::Horizontal ? SplitDirection::SideBySide
                                                                          : SplitDirection::Stacked;
  const float first_width = split.direction == SplitDirection::SideBySide ? width * split.ratio : width;
  // Taken as the remainder, so both parts add up to the full width: 1000 at a ratio of 0.3 gives
  // 300 and 700. Stacked panes both get the whole width.
  const float second_width = split.direction == SplitDirection::SideBySide ? width - first_width : width;
  // The first child is built in full before the second, so the counter runs through the tree in a
  // fixed order.
  split.first = std::make_unique<PaneNode>(build_node(ctx, *record.first, counter, first_width, follows));
  split.second = std::make_unique<PaneNode>(build_node(ctx, *record.second, counter, second_width, follows));
  return PaneNode{std::move(split)};
}

// Links to a pane or tab that no longer exists, or to another window, fall
// back to following the focus.
fs::PreviewFollow resolve_follow(const store::PreviewFollow& link, PaneNode& root,
                                 const std::vector<std::uint32_t>& ids) {
  // Stays at its default unless a branch below finds its target; a link to the focus or to another
  // window matches none of them.
  fs::PreviewFollow follow;
  if (const auto* pin = std::get_if<store::FollowPin>(&link)) {
    follow.kind = fs::PreviewFollow::Kind::Pin;
    follow.path = pin->path;
  } else if (const auto* group = std::get_if<store::FollowGroup>(&link)) {
    // The saved position must lie within the rebuilt tree before it is used to look up the pane's
    // new id.
    if (group->group < ids.size()) {
      follow.kind = fs::PreviewFollow::Kind::Group;
      follow.pane_id = ids[static_cast<std::size_t>(group->group)];
    }
  } else if (const auto* tab = std::get_if<store::FollowTab>(&link)) {
    // Both positions are checked, first the pane and then the tab in it, and the result carries
    // the id the tab received in this run.
    const Pane* pane = tab->group < ids.size() ? find_pane(root, ids[static_cast<std::size_t>(tab->group)]) : nullptr;
    if (pane != nullptr && tab->tab < pane->tabs.size()) {
      follow.kind = fs::PreviewFollow::Kind::Tab;
      follow.tab_id = pane->tabs[static_cast<std::size_t>(tab->tab)].tab_id;
    }
  }
  return follow;
}

}  // namespace

store::WindowSnapshot snapshot_window(const PaneNode& root, std::uint32_t focused_pane_id,
                                      const RemoteGroupNamer& name_remote) {
  store::WindowSnapshot snapshot;
  // The tree is passed twice: as the node to start from and as the whole against which links are
  // resolved.
  snapshot.root = node_record(root, root, name_remote);
  std::vector<std::uint32_t> ids;
  collect_pane_ids(root, ids);
  const auto it = std::find(ids.begin(), ids.end(), focused_pane_id);
  // Focus is saved as a position like the links; an id that is not in the tree gives 0, the first
  // pane.
  snapshot.focused = it == ids.end() ? 0 : static_cast<std::uint64_t>(it - ids.begin());
  return snapshot;
}

SnapshotPanes panes_from_snapshot(const ui::TabContext& ctx, const store::WindowSnapshot& snapshot, float width) {
  std::uint32_t counter = 1;
  std::vector<PendingFollow> follows;
  // Takes 4 px off the window's width before dividing it among the panes, and stops at 0 for very
  // narrow windows.
  SnapshotPanes panes{.root = build_node(ctx, snapshot.root, counter, std::max(width - 4.0F, 0.0F), follows)};
  // The counter has passed all ids used for panes and splits, so it is the first free one.
  panes.next_pane_id = counter;
  std::vector<std::uint32_t> ids;
  // Collected after the build, because positions mean something only once all panes exist.
  collect_pane_ids(panes.root, ids);
  for (const PendingFollow& pending : follows) {
    if (const auto* remote = std::get_if<store::FollowRemoteGroup>(&pending.link)) {
      // Left for the caller, which gets the tab's place here and the target by window and group
      // position. The code below still runs for such a link and sets the default follow for the
      // time being.
      panes.remote_follows.push_back(PendingRemoteFollow{.tab_index = pending.tab_index,
                                                         .pane_id = pending.pane_id,
                                                         .window_index = remote->window,
                                                         .group_index = remote->group});
    }
    const fs::PreviewFollow follow = resolve_follow(pending.link, panes.root, ids);
    Pane* pane = find_pane(panes.root, pending.pane_id);
    // The pane is looked up again by id in the finished tree, and the tab must still be a preview
    // before its follow is written.
    if (pane != nullptr && pending.tab_index < pane->tabs.size() && pane->tabs[pending.tab_index].preview) {
      pane->tabs[pending.tab_index].preview->follow = follow;
    }
  }
  // A saved position past the end falls back to the first pane. There is one in any tree, because
  // each branch of build_node ends in a leaf.
  panes.focused_pane_id = snapshot.focused < ids.size() ? ids[static_cast<std::size_t>(snapshot.focused)] : ids.front();
  return panes;
}

}  // namespace quorin::ui
