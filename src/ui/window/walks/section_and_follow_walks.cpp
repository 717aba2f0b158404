/*
 * Collects facts about tabs across the pane tree: which sidebar sections they host, and which
 * previews follow a given pane or source. followed_pane and followed_source split the Group
 * follows between them by remote_window, so a preview matches at most one of the two kinds. The
 * TabRefs returned hold indexes, which go stale once tabs are added, removed or reordered.
 */
#include "ui/window/walks/section_and_follow_walks.h"

#include <algorithm>
#include <array>

#include "ui/views/file_view/pane_walk.h"

namespace quorin::ui {

namespace {

// Section slot → the kind of section it hosts.
constexpr std::array<std::uint8_t, 7> kSectionKinds{1, 2, 4, 5, 3, 0, 6};

// Searches the list before each append, which keeps the order of first appearance.
template <typename T>
void add_once(std::vector<T>& list, const T& value) {
  if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

// The pane a preview tab follows when it follows one in this window.
std::optional<std::uint32_t> followed_pane(const Tab& tab) {
  if (!tab.preview) return std::nullopt;
  const fs::PreviewFollow& follow = tab.preview->follow;
  // Follows into another window are left out because their pane_id could equal an id in this one.
  if (follow.kind != fs::PreviewFollow::Kind::Group || follow.remote_window) return std::nullopt;
  return static_cast<std::uint32_t>(follow.pane_id);
}

std::optional<FollowSource> followed_source(const Tab& tab) {
  if (!tab.preview) return std::nullopt;
  const fs::PreviewFollow& follow = tab.preview->follow;
  if (follow.kind != fs::PreviewFollow::Kind::Group || !follow.remote_window) return std::nullopt;
  return FollowSource{*follow.remote_window, follow.pane_id};
}

std::vector<TabRef> tabs_where(const PaneNode& root, auto&& pred) {
  std::vector<TabRef> found;
  walk_panes(root, [&](const Pane& pane) {
    for (std::size_t i = 0; i < pane.tabs.size(); ++i) {
      if (pred(pane.tabs[i])) found.push_back({pane.id, i});
    }
  });
  return found;
}

}  // namespace

std::vector<std::uint8_t> hosted_section_kinds(const PaneNode& root) {
  std::vector<std::uint8_t> kinds;
  walk_tabs(root, [&](const Tab& tab) {
    const std::optional<std::uint8_t> slot = fs::parse_sidebar_section_location(tab.location);
    // The table maps slot 2 to kind 4 and slot 4 to kind 3; slots from 7 up lie outside it and are
    // skipped.
    if (slot && *slot < kSectionKinds.size()) add_once(kinds, kSectionKinds[*slot]);
  });
  return kinds;
}

std::vector<TabRef> tabs_following_pane(const PaneNode& root, std::uint32_t pane_id) {
  // A tab that follows no pane here yields an empty optional, which equals no id, not even 0.
  return tabs_where(root, [&](const Tab& tab) { return followed_pane(tab) == pane_id; });
}

std::vector<TabRef> tabs_following_source(const PaneNode& root, const FollowSource& source) {
  return tabs_where(root, [&](const Tab& tab) { return followed_source(tab) == source; });
}

}  // namespace quorin::ui
