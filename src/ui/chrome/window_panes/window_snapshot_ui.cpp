#include "ui/chrome/window_panes/window_snapshot_ui.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <utility>
#include <variant>
#include <vector>

#include "fs/locations/location.h"
#include "ui/chrome/window_panes/remembered_folder_view.h"
#include "ui/views/file_view/detail_columns.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {

namespace {

// A stored name column never comes back narrower than this.
constexpr float kMinRestoredNameWidth = 50.0F;

// A stored ratio that is no number (a damaged file) reads as an even
// split; std::clamp would pass it through.
float restored_ratio(float stored) {
  return std::clamp(std::isfinite(stored) ? stored : 0.5F, kMinRatio, kMaxRatio);
}

// Pane positions count the window's panes in tree order; the follow link
// of a preview tab names panes and tabs by position, since ids do not
// survive a restart.
std::optional<store::PreviewFollow> follow_record(const fs::PreviewFollow& follow, const PaneNode& root,
                                                 const RemoteGroupNamer& name_remote) {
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
      for (std::size_t p = 0; p < ids.size(); ++p) {
        const Pane* pane = find_pane(root, ids[p]);
        if (pane == nullptr) continue;
        for (std::size_t t = 0; t < pane->tabs.size(); ++t) {
          if (pane->tabs[t].tab_id == follow.tab_id) return store::PreviewFollow{store::FollowTab{p, t}};
        }
      }
      return std::nullopt;
  }
  return std::nullopt;
}

// The widths a pane's detail columns were laid out with; none before the
// name column was first fitted to a list width.
std::optional<store::SnapshotColumns> columns_record(const Pane& pane) {
  if (!(pane.columns_width > 0.0F) || !(pane.name_column_width > 0.0F)) return std::nullopt;
  store::SnapshotColumns columns{.fitted_width = pane.columns_width, .name_width = pane.name_column_width};
  for (std::size_t kind = 0; kind < columns.widths.size(); ++kind) {
    columns.widths[kind] = detail_column_width(pane.column_widths, static_cast<ColumnKind>(kind));
  }
  return columns;
}

// A pane takes the widths back as laid out for their list width; the
// frame rescales them when its list is wider or narrower now.
void restore_columns(Pane& pane, const store::SnapshotColumns& columns) {
  pane.columns_width = columns.fitted_width;
  pane.name_column_width = std::max(columns.name_width, kMinRestoredNameWidth);
  for (std::size_t kind = 0; kind < columns.widths.size(); ++kind) {
    set_detail_column_width(pane.column_widths, static_cast<ColumnKind>(kind), columns.widths[kind]);
  }
}

store::SnapshotNode node_record(const PaneNode& node, const PaneNode& root, const RemoteGroupNamer& name_remote) {
  if (const Pane* pane = node.leaf()) {
    store::SnapshotLeaf leaf;
    for (const Tab& tab : pane->tabs) {
      std::optional<store::PreviewFollow> follow;
      if (tab.preview) follow = follow_record(tab.preview->follow, root, name_remote);
      leaf.tabs.push_back(tab_record(tab, std::move(follow)));
    }
    leaf.columns = columns_record(*pane);
    leaf.active = pane->active;
    return store::SnapshotNode{std::move(leaf)};
  }
  const PaneSplit& split = *node.split();
  const auto direction = split.direction == SplitDirection::SideBySide ? store::SplitDirection::Horizontal
                                                                       : store::SplitDirection::Vertical;
  return store::SnapshotNode{store::SnapshotSplit(node_record(*split.first, root, name_remote),
                                                  node_record(*split.second, root, name_remote),
                                                  split.ratio, direction)};
}

// A preview tab whose link names panes by position, resolved once the whole
// tree is built.
struct PendingFollow {
  std::uint32_t pane_id = 0;
  std::size_t tab_index = 0;
  store::PreviewFollow link;
};

// What building the tree needs besides the records.
struct BuildServices {
  const ui::TabContext& ctx;
  const ShellLister& shells;
  std::vector<PendingFollow>& follows;
};

PaneNode build_node(const BuildServices& services, const store::SnapshotNode& node, std::uint32_t& counter,
                    float width) {
  if (const auto* leaf = std::get_if<store::SnapshotLeaf>(&node.content)) {
    const std::uint32_t id = counter++;
    RestoredTabs restored = tabs_from_records(services.ctx, leaf->tabs, services.shells);
    for (auto& [index, link] : restored.links) services.follows.push_back({id, index, std::move(link)});
    std::vector<Tab>& tabs = restored.tabs;
    if (tabs.empty()) tabs.push_back(tab_in_remembered_view(services.ctx, ""));
    Pane pane = new_pane(id, std::move(tabs.front()), width);
    for (std::size_t i = 1; i < tabs.size(); ++i) pane.tabs.push_back(std::move(tabs[i]));
    pane.active = std::min<std::size_t>(static_cast<std::size_t>(leaf->active), pane.tabs.size() - 1);
    if (leaf->columns) restore_columns(pane, *leaf->columns);
    return PaneNode{std::move(pane)};
  }
  const auto& record = std::get<store::SnapshotSplit>(node.content);
  PaneSplit split;
  split.split_id = counter++;
  split.ratio = restored_ratio(record.ratio);
  split.current_ratio = split.ratio;
  split.direction = record.direction == store::SplitDirection::Horizontal ? SplitDirection::SideBySide
                                                                          : SplitDirection::Stacked;
  const float first_width = split.direction == SplitDirection::SideBySide ? width * split.ratio : width;
  const float second_width = split.direction == SplitDirection::SideBySide ? width - first_width : width;
  split.first = std::make_unique<PaneNode>(build_node(services, *record.first, counter, first_width));
  split.second = std::make_unique<PaneNode>(build_node(services, *record.second, counter, second_width));
  return PaneNode{std::move(split)};
}

// Links to a pane or tab that no longer exists, or to another window, fall
// back to following the focus.
fs::PreviewFollow resolve_follow(const store::PreviewFollow& link, PaneNode& root,
                                 const std::vector<std::uint32_t>& ids) {
  fs::PreviewFollow follow;
  if (const auto* pin = std::get_if<store::FollowPin>(&link)) {
    follow.kind = fs::PreviewFollow::Kind::Pin;
    follow.path = pin->path;
  } else if (const auto* group = std::get_if<store::FollowGroup>(&link)) {
    if (group->group < ids.size()) {
      follow.kind = fs::PreviewFollow::Kind::Group;
      follow.pane_id = ids[static_cast<std::size_t>(group->group)];
    }
  } else if (const auto* tab = std::get_if<store::FollowTab>(&link)) {
    const Pane* pane = tab->group < ids.size() ? find_pane(root, ids[static_cast<std::size_t>(tab->group)]) : nullptr;
    if (pane != nullptr && tab->tab < pane->tabs.size()) {
      follow.kind = fs::PreviewFollow::Kind::Tab;
      follow.tab_id = pane->tabs[static_cast<std::size_t>(tab->tab)].tab_id;
    }
  }
  return follow;
}

// A sidebar section shows in one tab only: walking the panes in tree
// order, a later tab on a section already seen starts over at This PC.
void keep_one_tab_per_section(const ui::TabContext& ctx, PaneNode& root, const std::vector<std::uint32_t>& ids) {
  std::set<std::uint8_t> seen;
  for (const std::uint32_t id : ids) {
    Pane* pane = find_pane(root, id);
    if (pane == nullptr) continue;
    for (Tab& tab : pane->tabs) {
      const auto slot = fs::parse_sidebar_section_location(tab.location);
      if (!slot) continue;
      if (seen.insert(*slot).second) continue;
      tab = tab_in_remembered_view(ctx, "");
    }
  }
}

}  // namespace

store::WindowSnapshot snapshot_window(const PaneNode& root, std::uint32_t focused_pane_id,
                                      const RemoteGroupNamer& name_remote) {
  store::WindowSnapshot snapshot;
  snapshot.root = node_record(root, root, name_remote);
  std::vector<std::uint32_t> ids;
  collect_pane_ids(root, ids);
  const auto it = std::find(ids.begin(), ids.end(), focused_pane_id);
  snapshot.focused = it == ids.end() ? 0 : static_cast<std::uint64_t>(it - ids.begin());
  return snapshot;
}

SnapshotPanes panes_from_snapshot(const ui::TabContext& ctx, const store::WindowSnapshot& snapshot, float width,
                                  const ShellLister& shells, std::uint32_t first_id) {
  std::uint32_t counter = std::max<std::uint32_t>(first_id, 1);
  std::vector<PendingFollow> follows;
  const BuildServices services{.ctx = ctx, .shells = shells, .follows = follows};
  SnapshotPanes panes{.root = build_node(services, snapshot.root, counter, std::max(width - 4.0F, 0.0F))};
  panes.next_pane_id = counter;
  std::vector<std::uint32_t> ids;
  collect_pane_ids(panes.root, ids);
  keep_one_tab_per_section(ctx, panes.root, ids);
  for (const PendingFollow& pending : follows) {
    if (const auto* remote = std::get_if<store::FollowRemoteGroup>(&pending.link)) {
      panes.remote_follows.push_back(PendingRemoteFollow{.tab_index = pending.tab_index,
                                                         .pane_id = pending.pane_id,
                                                         .window_index = remote->window,
                                                         .group_index = remote->group});
    }
    const fs::PreviewFollow follow = resolve_follow(pending.link, panes.root, ids);
    Pane* pane = find_pane(panes.root, pending.pane_id);
    if (pane != nullptr && pending.tab_index < pane->tabs.size() && pane->tabs[pending.tab_index].preview) {
      pane->tabs[pending.tab_index].preview->follow = follow;
    }
  }
  panes.focused_pane_id = snapshot.focused < ids.size() ? ids[static_cast<std::size_t>(snapshot.focused)] : ids.front();
  return panes;
}

}  // namespace quorin::ui
