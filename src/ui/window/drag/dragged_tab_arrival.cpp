/*
 * Lands a tab that was dragged here from another window. Both landings keep one order: the
 * sub-folder loads are queued and the load generation is read while the tab is still in the
 * transfer, then the tab moves into a pane, and only then do the loads start. The hover functions
 * share ui.foreign_tab_hover with the drop, which lowers it together with the drag label.
 */
#include "ui/window/drag/dragged_tab_arrival.h"

#include <utility>
#include <vector>

#include "fs/listing/child_loads.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/window/drag/tab_drop.h"

namespace quorin::ui {

namespace {

// Registers the loads the tab had running in its old window, to start once
// it has landed.
std::vector<fs::ChildLoadRequest> requeue_child_loads(PendingTabTransfer& dragged) {
  return fs::queue_child_loads(dragged.tab, dragged.child_load_folders);
}

void start_child_loads(std::uint64_t generation, std::vector<fs::ChildLoadRequest> requests,
                       const LoadStarters& start) {
  if (!start.child) return;
  for (fs::ChildLoadRequest& request : requests) start.child(generation, std::move(request));
}

// A link to a group of this window is no longer a link to another window.
void localise_follow(Tab& tab, std::uint64_t window_serial) {
  if (!tab.preview) return;
  fs::PreviewFollow& follow = tab.preview->follow;
  // An empty remote_window equals no serial, so a follow that is already local stays as it is.
  if (follow.kind == fs::PreviewFollow::Kind::Group && follow.remote_window == window_serial) {
    follow.remote_window.reset();
  }
}

}  // namespace

std::uint32_t move_dragged_tab(UiState& ui, PendingTabTransfer dragged, const PaneArea& area, float x, float y,
                               const LoadStarters& start) {
  TabDropTarget target = tab_drop_target(ui, area, x, y);
  if (target.kind == TabDropTarget::Kind::None) {
    target = TabDropTarget{.kind = TabDropTarget::Kind::Pane, .pane_id = ui.focused_pane_id};
  }
  clear_drag_hover(ui);
  localise_follow(dragged.tab, ui.window_serial);
  std::vector<fs::ChildLoadRequest> loads = requeue_child_loads(dragged);
  // Read before the tab is moved away; the loads are started under this number.
  const std::uint64_t generation = dragged.tab.load_generation;
  const std::uint32_t receiver = place_dropped_tab(ui, target, std::move(dragged.tab), area);
  ui.focused_pane_id = receiver;
  start_child_loads(generation, std::move(loads), start);
  return receiver;
}

void adopt_torn_tab(UiState& ui, PendingTabTransfer dragged, const LoadStarters& start) {
  Pane* first = &first_leaf(ui.pane_root);
  std::vector<fs::ChildLoadRequest> loads = requeue_child_loads(dragged);
  const std::uint64_t generation = dragged.tab.load_generation;
  first->tabs.clear();
  first->tabs.push_back(std::move(dragged.tab));
  first->active = 0;
  ui.focused_pane_id = first->id;
  start_child_loads(generation, std::move(loads), start);
}

bool show_foreign_tab_hover(UiState& ui, std::string_view name, const TabContext& ctx, float x, float y) {
  const bool was = std::exchange(ui.foreign_tab_hover, true);
  // The label call stands first, so that || cannot skip it on the first hover.
  return set_drag_label(ui, name, ctx, x, y) || !was;
}

bool clear_drag_hover(UiState& ui) {
  const bool was = std::exchange(ui.foreign_tab_hover, false);
  // The label is taken only when the flag was up, which leaves a label set by another kind of drag
  // alone.
  return (was && take_drag_label(ui)) || was;
}

}  // namespace quorin::ui
