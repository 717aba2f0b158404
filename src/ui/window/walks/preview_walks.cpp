/*
 * Works out what each preview tab shows and keeps the state this needs up to date. resolve_preview
 * only reads: it relies on the pin_check that fixed_path_preview_states stores and on the
 * taken_item that take_followed_item stores, so those two have to run first for a result to
 * reflect the latest file check or the latest item from another window. followed_entry and
 * followed_read_path then lead from a shown path back to its listed entry.
 */
#include "ui/window/walks/preview_walks.h"

#include "fs/listing/dir_entry.h"
#include "fs/tabs/selection.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/views/file_view/pane_walk.h"
#include "ui/window/state/pane_finders.h"

namespace quorin::ui {

namespace {

using FollowKind = fs::PreviewFollow::Kind;

// An absent item becomes NoSource, so an Item target made here always carries a path.
FollowTarget item_target(std::optional<std::string> item) {
  if (!item) return FollowTarget{.kind = FollowTarget::Kind::NoSource};
  return FollowTarget{.kind = FollowTarget::Kind::Item, .item = std::move(item)};
}

// The first pane whose pointer is on its follow button.
const Pane* follow_button_pane(const PaneNode& root) {
  return first_pane_where(root, [](const Pane& pane) { return pane.header_hover.code == kFollowButtonHover; });
}

const fs::PreviewView* active_preview(const Pane& pane) { return active_tab(pane).preview.get(); }

}  // namespace

// Preview tabs are passed over, and only an active tab's focused entry is compared with the path.
// The pointer leads into that tab's entries and is valid only until they are replaced or moved.
const fs::DirEntry* followed_entry(const PaneNode& root, const std::string& path) {
  const fs::DirEntry* found = nullptr;
  walk_panes(root, [&](const Pane& pane) {
    if (found != nullptr || pane.tabs.empty()) return;
    const Tab& tab = active_tab(pane);
    if (tab.preview) return;
    if (const auto index = fs::focus_name_index(tab); index && tab.entries[*index].path == path) {
      found = &tab.entries[*index];
    }
  });
  return found;
}

std::string followed_read_path(const PaneNode& root, const std::string& path) {
  const fs::DirEntry* entry = followed_entry(root, path);
  return entry != nullptr ? fs::entry_real_path(*entry) : path;
}

FollowTarget resolve_preview(const PaneNode& root, const fs::PreviewView& preview, std::uint32_t focused_pane_id) {
  const fs::PreviewFollow& follow = preview.follow;
  switch (follow.kind) {
    case FollowKind::Tab: {
      const Tab* tab = find_tab_by_id(root, follow.tab_id);
      if (tab == nullptr) return FollowTarget{.kind = FollowTarget::Kind::PaneGone};
      return follow_target_of_tab(*tab);
    }
    case FollowKind::Group:
      // A pane of another window is not in this tree, so its item comes from what the preview last
      // took, not from a lookup by pane_id.
      if (follow.remote_window) return item_target(preview.taken_item);
      return follow_target(root, static_cast<std::uint32_t>(follow.pane_id));
    case FollowKind::Focus: return follow_target(root, focused_pane_id);
    // Pinned previews leave the switch and are resolved below it.
    case FollowKind::Pin: break;
  }
  if (follow.path.empty()) return item_target(std::nullopt);
  // A check counts only for the path it was made for. Before the first check, or just after
  // pinning another file, the file is taken to be there.
  if (preview.pin_check && preview.pin_check->path == follow.path && !preview.pin_check->exists) {
    return FollowTarget{.kind = FollowTarget::Kind::FileGone};
  }
  return item_target(follow.path);
}

std::vector<PinnedPreviewState> fixed_path_preview_states(PaneNode& root, std::chrono::steady_clock::time_point now,
                                                          const FileExists& exists) {
  std::vector<PinnedPreviewState> states;
  walk_tabs(root, [&](Tab& tab) {
    if (!tab.preview || tab.preview->follow.kind != FollowKind::Pin || tab.preview->follow.path.empty()) return;
    const std::string& path = tab.preview->follow.path;
    std::optional<fs::PinnedFileCheck>& check = tab.preview->pin_check;
    // Looks on disk at most once a second per tab while the path stays the same: a check made at
    // 10.0 s is reused at 10.4 s and repeated at 11.0 s.
    if (!check || check->path != path || now - check->tested >= std::chrono::seconds(1)) {
      check = fs::PinnedFileCheck{.path = path, .exists = exists(path), .tested = now};
    }
    states.push_back(PinnedPreviewState{.path = path, .exists = check->exists});
  });
  return states;
}

bool take_followed_item(fs::PreviewView& preview, std::span<const SourceItem> current) {
  if (preview.follow.kind != FollowKind::Group || !preview.follow.remote_window) return false;
  const FollowSource source{*preview.follow.remote_window, preview.follow.pane_id};
  for (const SourceItem& record : current) {
    if (record.source != source) continue;
    // The first record of the followed source decides. Numbers are compared as well as the item,
    // so a renumbered window or group counts as a change even when the item is the same.
    if (record.item == preview.taken_item && record.window_number == preview.remote_window_number &&
        record.group_number == preview.remote_group_number) {
      return false;
    }
    preview.taken_item = record.item;
    preview.remote_window_number = record.window_number;
    preview.remote_group_number = record.group_number;
    return true;
  }
  return false;
}

std::optional<FollowSource> hovered_follow_source(const PaneNode& root) {
  const Pane* pane = follow_button_pane(root);
  if (pane == nullptr) return std::nullopt;
  const fs::PreviewView* preview = active_preview(*pane);
  // A preview that follows a pane of this window has no remote_window and gives no source.
  if (preview == nullptr || preview->follow.kind != FollowKind::Group || !preview->follow.remote_window) {
    return std::nullopt;
  }
  return FollowSource{*preview->follow.remote_window, preview->follow.pane_id};
}

}  // namespace quorin::ui
