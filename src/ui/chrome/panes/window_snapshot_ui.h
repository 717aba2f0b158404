#pragma once

#include <functional>

#include "ui/views/panes/tab_context.h"
#include "store/session/window_snapshot.h"
#include "ui/views/panes/pane_node.h"

namespace quorin::ui {

// What the stores keep of a window's panes: every split with its target
// ratio and direction, every pane with its tabs (location, history, view
// fields) and active tab, and the focused pane's position in tree order.
store::WindowSnapshot snapshot_window(const PaneNode& root, std::uint32_t focused_pane_id);

// The pane tree of a snapshot, with the id counter after it and the pane
// that gets the focus.
struct SnapshotPanes {
  PaneNode root;
  std::uint32_t next_pane_id = 0;
  std::uint32_t focused_pane_id = 0;
};

// Builds the pane tree of the snapshot for a window `width` wide: panes and
// splits get fresh ids in tree order, tabs are listed anew on their
// locations and keep their history when its current entry is still their
// location. The focus goes to the pane at the saved position (the first
// pane when it is gone).
SnapshotPanes panes_from_snapshot(const ui::TabContext& ctx, const store::WindowSnapshot& snapshot, float width);

}  // namespace quorin::ui
