#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "ui/chrome/window_panes/tab_records.h"
#include "ui/views/file_view/tab_context.h"
#include "store/session/window_snapshot.h"
#include "ui/views/file_view/pane_node.h"

namespace quorin::ui {

// A group of another window (its serial and pane id) named by position: the
// window's in the window list and the group's in that window's tree; none
// when it is gone.
struct RemoteGroupName {
  std::uint64_t window = 0;
  std::uint64_t group = 0;
};
using RemoteGroupNamer = std::function<std::optional<RemoteGroupName>(std::uint64_t serial, std::uint32_t pane_id)>;

// A restored preview that followed a group of another window, by position,
// to be resolved once every restored window exists.
struct PendingRemoteFollow {
  std::size_t tab_index = 0;
  std::uint32_t pane_id = 0;
  std::uint64_t window_index = 0;
  std::uint64_t group_index = 0;
  bool operator==(const PendingRemoteFollow&) const = default;
};

// What the stores keep of a window's panes: every split with its target
// ratio and direction, every pane with its tabs (tab_record), its active
// tab and, once laid out, its detail column widths, and the focused pane's
// position in tree order. A
// preview's follow of another window's group is kept when `name_remote`
// names it (else it is left out, and the preview follows the focus when
// restored).
store::WindowSnapshot snapshot_window(const PaneNode& root, std::uint32_t focused_pane_id,
                                      const RemoteGroupNamer& name_remote = {});

// The pane tree of a snapshot, with the id counter after it and the pane
// that gets the focus.
struct SnapshotPanes {
  PaneNode root;
  std::uint32_t next_pane_id = 0;
  std::uint32_t focused_pane_id = 0;
  // Follows of other windows' groups, which follow the focus until resolved.
  std::vector<PendingRemoteFollow> remote_follows{};
};

// Builds the pane tree of the snapshot for a window `width` wide: panes and
// splits get fresh ids in tree order, panes their tabs (tabs_from_records)
// and column widths back. The focus goes to the pane at the saved position
// (the first pane when it is gone). Ids start at `first_id`, so a window
// whose scene is replaced never hands out an id its old panes had.
// A sidebar section stays open in its first tab only; later tabs on it
// show This PC.
SnapshotPanes panes_from_snapshot(const ui::TabContext& ctx, const store::WindowSnapshot& snapshot, float width,
                                  const ShellLister& shells, std::uint32_t first_id = 1);

}  // namespace quorin::ui
