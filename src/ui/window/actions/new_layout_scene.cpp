/*
 * Stores a window snapshot as a new layout and rebuilds the window's panes from it. The library
 * entry comes first because its id becomes the active layout. The old tabs are cancelled while
 * ui.pane_root still holds them, then the new tree takes their place. The sidebar rows are
 * refreshed last, so that the rename input can open on the new layout's row.
 */
#include "ui/window/actions/new_layout_scene.h"

#include <algorithm>
#include <utility>

#include "store/layouts/new_layout_parts.h"
#include "store/layouts/shared_layouts.h"
#include "ui/chrome/panes/window_snapshot_ui.h"
#include "ui/chrome/sidebar/inline_editors.h"
#include "ui/chrome/sidebar/sidebar_frame_steps.h"
#include "ui/views/panes/pane_walk.h"
#include "ui/window/actions/inline_rename_ops.h"
#include "ui/window/hover/clear_hover.h"
#include "ui/window/ui_state.h"
#include "ui/window/ui_state_from_snapshot.h"

namespace quorin::ui {

void save_and_show_new_layout(UiState& ui, text::FontContext& fonts, const ui::TabContext& ctx,
                              std::string_view base, store::WindowSnapshot snapshot) {
  std::string name;
  // The name is chosen and the entry added in one callback, so both steps work on the same
  // library. The snapshot is not moved in, since panes_from_snapshot reads it again below.
  const std::uint64_t id = store::change_layouts([&](store::LayoutLibrary& library) {
    name = store::unique_layout_name(library.entries, base);
    return library.entries[store::add_layout(library, name, snapshot)].id;
  });
  store::mark_layouts_dirty();
  ui.active_layout = id;

  // The panes the window showed stop their background work and give way.
  walk_panes(ui.pane_root, [](const Pane& pane) {
    for (const Tab& tab : pane.tabs) tab.cancel_flag.cancel();
  });
  cancel_inline_rename(ui.inline_rename);
  clear_hover(ui);
  SnapshotPanes panes = panes_from_snapshot(ctx, snapshot, ui.pane_area_width, system_shells());
  ui.pane_root = std::move(panes.root);
  // Panes made later take ids past the old ones and the new ones.
  ui.next_pane_id = std::max(ui.next_pane_id, panes.next_pane_id);
  ui.focused_pane_id = panes.focused_pane_id;
  ui.pending_remote_follows = std::move(panes.remote_follows);

  Sidebar& s = *ui.sidebar;
  // The refresh has to precede the check of active_layout_row, which must stand for the layout
  // just added.
  refresh_model_rows(s, ui.active_layout, fonts, nullptr);
  if (s.active_layout_row) open_layout_rename_input(s, *s.active_layout_row, name, fonts);
}

}  // namespace quorin::ui
