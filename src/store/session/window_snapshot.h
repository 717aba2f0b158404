#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "store/settings/column_kind.h"

namespace quorin::store {

// The view, sort key, grouping and folder placement of a tab are kept as the
// byte values of the view enums (store/folder_views/view_enums.h); these are
// the bytes the snapshot text itself has to tell apart.
inline constexpr std::uint8_t kViewDetails = 0;
inline constexpr std::uint8_t kViewIcons = 1;
inline constexpr std::uint8_t kViewGallery = 2;
inline constexpr std::uint8_t kViewColumns = 3;
inline constexpr std::uint8_t kGroupNone = 0;

// The side a panel or the gallery's thumbnail strip docks to.
enum class PanelSide : std::uint8_t { Bottom = 0, Top = 1, Left = 2, Right = 3 };
enum class GalleryLayout : std::uint8_t { Grid = 0, Justified = 1, Masonry = 2, Mosaic = 3 };
// Horizontal: side by side; Vertical: stacked top and bottom.
enum class SplitDirection : std::uint8_t { Horizontal = 0, Vertical = 1 };

// The details-view column layout of a tab group: the list width it was
// fitted to, the name column's width and one width per column kind.
struct SnapshotColumns {
  float fitted_width = 0;
  float name_width = 0;
  std::array<float, kColumnKindCount> widths = kDefaultColumnWidths;
  bool operator==(const SnapshotColumns&) const = default;
};

// What a preview tab shows. Group numbers count a window's tab groups
// depth-first, first child before second; window numbers count the windows
// of the session.
struct FollowGroup {
  std::uint64_t group = 0;
  bool operator==(const FollowGroup&) const = default;
};
struct FollowRemoteGroup {
  std::uint64_t window = 0, group = 0;
  bool operator==(const FollowRemoteGroup&) const = default;
};
struct FollowTab {
  std::uint64_t group = 0, tab = 0;
  bool operator==(const FollowTab&) const = default;
};
struct FollowFocus {
  bool operator==(const FollowFocus&) const = default;
};
struct FollowPin {
  std::string path;
  bool operator==(const FollowPin&) const = default;
};
using PreviewFollow = std::variant<FollowGroup, FollowRemoteGroup, FollowTab, FollowFocus, FollowPin>;

struct TerminalSnapshot {
  std::string shell_id;        // the shell profile the terminal runs
  std::string working_folder;  // empty when unknown
  bool operator==(const TerminalSnapshot&) const = default;
};

// Per folder, the item the cursor goes back to when the tab shows the
// folder again.
struct RememberedItem {
  std::string folder;
  std::string item;
  bool operator==(const RememberedItem&) const = default;
};

// One tab. The defaults are what a tab line alone gives.
struct TabSnapshot {
  std::string location;
  std::vector<std::string> history;  // oldest first
  std::uint64_t history_index = 0;
  std::vector<RememberedItem> remembered;
  // Folders shown open, at or below the location. Kept only while the
  // snapshot lives in memory (a layout switch, a tab torn into a window):
  // the snapshot text has no line for them.
  std::vector<std::string> expanded;
  std::optional<TerminalSnapshot> terminal;
  std::optional<PreviewFollow> follow;
  std::optional<std::uint16_t> icon_size;  // icons view size in pixels
  float gallery_panel_width = 220;
  float strip_size = 64;
  float docked_panel_size = 280;
  float info_height = 0;  // 0: computed from the text metrics
  std::uint16_t gallery_level = 100;
  std::uint16_t columns_level = 100;
  std::uint16_t list_level = 100;
  bool ascending = true;
  bool strip_float = false;
  bool gallery_panel_hidden = false;
  bool docked_panel_hidden = true;
  bool column_preview_hidden = false;
  bool info_hidden = false;
  std::uint8_t placement = 0;   // FolderPlacement
  std::uint8_t view = kViewDetails;  // ViewMode
  std::uint8_t icon_class = 0;  // 0 small .. 3 extra large
  PanelSide strip_side = PanelSide::Bottom;
  PanelSide gallery_panel_side = PanelSide::Right;
  PanelSide docked_panel_side = PanelSide::Right;
  GalleryLayout gallery_layout = GalleryLayout::Grid;
  std::uint8_t group_by = kGroupNone;  // GroupBy
  std::uint8_t sort_key = 0;           // SortKey
  bool operator==(const TabSnapshot&) const = default;
};

struct SnapshotNode;

// One tab group: never without tabs.
struct SnapshotLeaf {
  std::vector<TabSnapshot> tabs;
  std::optional<SnapshotColumns> columns;
  std::uint64_t active = 0;
  bool operator==(const SnapshotLeaf&) const = default;
};

// Two children sharing their parent's space; `ratio` is the first child's
// share. Copies are deep.
struct SnapshotSplit {
  std::unique_ptr<SnapshotNode> first;
  std::unique_ptr<SnapshotNode> second;
  float ratio = 0.5f;
  SplitDirection direction = SplitDirection::Horizontal;

  SnapshotSplit() = default;
  SnapshotSplit(SnapshotNode first_node, SnapshotNode second_node, float ratio, SplitDirection direction);
  SnapshotSplit(const SnapshotSplit& other);
  SnapshotSplit& operator=(const SnapshotSplit& other);
  SnapshotSplit(SnapshotSplit&&) noexcept = default;
  SnapshotSplit& operator=(SnapshotSplit&&) noexcept = default;
  ~SnapshotSplit();
  bool operator==(const SnapshotSplit& other) const;
};

struct SnapshotNode {
  std::variant<SnapshotLeaf, SnapshotSplit> content;
  bool operator==(const SnapshotNode&) const = default;
};

// What the stores keep of one window's panes: the pane tree and which tab
// group (counted as for FollowGroup) has the focus. The window's geometry is
// kept by the session file itself.
struct WindowSnapshot {
  SnapshotNode root;
  std::uint64_t focused = 0;
  bool operator==(const WindowSnapshot&) const = default;
};

}  // namespace quorin::store
