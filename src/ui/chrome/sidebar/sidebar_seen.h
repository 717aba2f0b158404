#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quorin::ui {

// What the Storage rows were built from: a window rebuilds them when the
// stamp it kept differs from the current one (volumes mounted or gone,
// devices connected or gone, new usage figures, the hidden list edited).
struct StorageRowsStamp {
  std::uint64_t volumes = 0;
  std::uint64_t devices = 0;
  std::uint64_t usage = 0;
  std::uint64_t hidden = 0;
  bool operator==(const StorageRowsStamp&) const = default;
};

// One pane as the Open Tabs section last listed it: its number, id and
// its tabs' (title, tab id) in strip order.
struct OpenTabsPaneSnapshot {
  std::size_t number = 0;
  std::uint32_t pane_id = 0;
  std::vector<std::pair<std::string, std::uint64_t>> tabs{};
  bool operator==(const OpenTabsPaneSnapshot&) const = default;
};

// One Open Tabs row: a "Pane {n}" heading, or a tab of a pane.
struct OpenTabsEntry {
  std::uint32_t pane_id = 0;
  std::uint64_t tab_id = 0;
  bool heading = false;
};

// What the sidebar's frame steps saw last time; each step rebuilds only
// when its input differs from the value kept here.
struct SidebarSeen {
  std::optional<std::vector<OpenTabsPaneSnapshot>> open_tabs{};
  std::uint32_t open_tabs_focus = 0;
  std::optional<StorageRowsStamp> storage{};
  bool storage_pending = true;  // the next frame rebuilds the Storage rows
  std::optional<std::uint64_t> tree_counter{};
  bool tree_show_hidden = false;
  std::optional<std::string> followed_folder{};
  std::optional<bool> follow_setting{};
  // The folder-tree node the sidebar scrolls to once a row shows it.
  std::optional<std::uint32_t> scroll_target{};
  // The store revisions last turned into rows (none: never built) and
  // the active layout the Layouts rows were built for.
  std::optional<std::uint64_t> tags_revision{};
  std::optional<std::uint64_t> bookmarks_revision{};
  // The font generation the Bookmarks labels were shaped under; later
  // rebuilds keep the labels whose text is unchanged only under it.
  std::optional<std::uint64_t> bookmarks_font_generation{};
  std::optional<std::uint64_t> layouts_revision{};
  std::optional<std::uint64_t> layouts_active{};
  std::optional<std::uint64_t> recents_generation{};
  std::optional<std::uint64_t> network_places_revision{};
};

}  // namespace quorin::ui
