/*
 * Links previews that follow a group of another window with what that group offers.
 * note_window_follows collects the wanted groups, group_offered_item answers for one pane of its
 * own window, and take_followed_items brings the answers into the previews. The two passes divide
 * the tabs by remote_group_followed: the first refreshes the chips of previews without a remote
 * group, the second those with one.
 */
#include "ui/window/follow/follow_walks.h"

#include <algorithm>
#include <utility>

#include "ui/views/file_view/pane_tree.h"
#include "ui/views/file_view/pane_walk.h"
#include "ui/window/follow/preview_chips.h"
#include "ui/window/walks/follow_target.h"
#include "ui/window/walks/preview_walks.h"

namespace quorin::ui {

std::vector<std::uint32_t> window_group_ids(const UiState& ui) {
  std::vector<std::uint32_t> ids;
  collect_pane_ids(ui.pane_root, ids);
  return ids;
}

std::optional<WindowGroup> remote_group_followed(const fs::PreviewView& preview) {
  const fs::PreviewFollow& f = preview.follow;
  if (f.kind != fs::PreviewFollow::Kind::Group || !f.remote_window) return std::nullopt;
  return WindowGroup{*f.remote_window, static_cast<std::uint32_t>(f.pane_id)};
}

// Each tab in `previews` must hold a preview, as it is dereferenced without a test. `targets` is
// added to, not cleared, so one list can serve several windows.
bool note_window_follows(UiState& ui, std::span<Tab* const> previews, std::vector<WindowGroup>& targets,
                         const TabContext& ctx) {
  PreviewChipRefresh refresh_chip(ui, ctx);
  bool changed = false;
  for (Tab* tab : previews) {
    if (const auto group = remote_group_followed(*tab->preview)) {
      // A group followed by several previews is listed once.
      if (std::ranges::find(targets, *group) == targets.end()) targets.push_back(*group);
    } else if (refresh_chip(*tab)) {
      changed = true;
    }
  }
  return changed;
}

bool take_followed_items(UiState& ui, std::span<Tab* const> previews, std::span<const SourceItem> sources,
                         const TabContext& ctx) {
  PreviewChipRefresh refresh_chip(ui, ctx);
  bool changed = false;
  for (Tab* tab : previews) {
    if (!remote_group_followed(*tab->preview)) continue;
    if (take_followed_item(*tab->preview, sources)) changed = true;
    // A separate test rather than ||, so the chip is refreshed even when the item has already
    // changed.
    if (refresh_chip(*tab)) changed = true;
  }
  return changed;
}

std::optional<std::string> group_offered_item(const UiState& ui, std::uint32_t pane_id) {
  FollowTarget target = follow_target(ui.pane_root, pane_id);
  using K = FollowTarget::Kind;
  if (target.kind == K::Item || target.kind == K::Summary) return std::move(target.item);
  // A folder target offers the folder's own path; kinds not named here offer nothing.
  if (target.kind == K::Folder) return std::move(target.folder);
  return std::nullopt;
}

std::optional<WindowGroup> pointed_remote_group(const UiState& ui) {
  const FollowMenu& menu = ui.follow_menu;
  // An open menu decides alone: hovered follow sources in the panes count only while it is closed.
  if (!menu.open) {
    const auto source = hovered_follow_source(ui.pane_root);
    if (!source) return std::nullopt;
    return WindowGroup{source->window, static_cast<std::uint32_t>(source->pane_id)};
  }
  if (!menu.hovered || *menu.hovered >= menu.items.size()) return std::nullopt;
  const FollowMenuItem& item = menu.items[*menu.hovered];
  if (item.kind != FollowMenuItem::Kind::RemoteGroup) return std::nullopt;
  return WindowGroup{item.window_serial, item.pane_id};
}

void set_restored_follow(UiState& ui, std::uint32_t pane_id, std::size_t tab_index, fs::PreviewFollow target) {
  Pane* pane = find_pane(ui.pane_root, pane_id);
  // A pane or tab that does not exist, or a tab without a preview, is passed over: index 2 in a
  // pane of two tabs changes nothing.
  if (pane == nullptr || tab_index >= pane->tabs.size() || !pane->tabs[tab_index].preview) return;
  fs::set_preview_tab_target(pane->tabs[tab_index], std::move(target));
}

}  // namespace quorin::ui
