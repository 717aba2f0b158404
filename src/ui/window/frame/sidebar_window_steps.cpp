/*
 * Brings the sidebar up to date for one frame. The steps share the `Sidebar` object and run in a
 * fixed order: current folder, rows, scrolling, then the slides of dragged items, which work on
 * the geometry those steps leave behind. The result tells the caller whether something is still
 * moving.
 */
#include "ui/window/frame/sidebar_window_steps.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "store/settings/look_settings.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/chrome/sidebar/layout_row_drag.h"
#include "ui/chrome/sidebar/panel_tab_drag.h"
#include "ui/chrome/sidebar/hosted_panels.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

namespace {

// In radians, as the angle wraps at two pi: a full turn takes about 1.05 s.
constexpr float kSpinnerTurnPerSecond = 6.0F;

}  // namespace

bool prepare_sidebar_frame(UiState& ui, text::FontContext& fonts, const SidebarStepInputs& in) {
  Sidebar& s = *ui.sidebar;
  const Pane* focused = find_pane(ui.pane_root, ui.focused_pane_id);
  // Empty when the focused pane is not found or has no tabs. Written first, so a later step that
  // reads it sees this frame's folder.
  s.current_folder = focused != nullptr && !focused->tabs.empty() ? active_tab(*focused).location : std::string{};
  refresh_open_tabs_rows(s, ui.pane_root, ui.focused_pane_id, fonts, in.window_width);
  refresh_storage_rows(s, fonts, in);
  refresh_model_rows(s, ui.active_layout, fonts, &in.tree);
  follow_current_folder(s, fonts, in);
  refresh_tree_for_changes(s, fonts, in);
  serve_sidebar_scroll(s, in);
  // The spinner of an unfolded row whose sub-folders are still being read.
  bool loading = false;
  for (const SidebarSection& sec : s.sections) {
    loading = loading || std::ranges::any_of(sec.rows, [&](const SidebarRow& row) {
                return row.expander == kRowExpanded && row.tree_kind != TreePayloadKind::None &&
                       !in.tree.has(row.node_id);
              });
  }
  // Wrapped to one turn so the angle cannot grow until float steps become coarse; a frame of 0.1 s
  // adds 0.6.
  if (loading) s.spinner_angle = std::fmod(s.spinner_angle + kSpinnerTurnPerSecond * in.dt, 2 * 3.14159265F);
  // Dragged panel tabs and Layouts rows: the others slide aside.
  const bool animate = store::look_settings().animations && in.dt > 0;
  const SidebarFrame frame = sidebar_frame(s, in.metrics, in.window_width, in.window_height);
  // Both slides run into their own variables before the final `||`; called inside that expression,
  // they would be skipped while a spinner turns.
  const bool tabs = slide_panel_tabs(s, frame, in.dt, animate);
  const bool rows = slide_layout_rows(s, frame, in.dt, animate);
  sync_panel_tab_scroll(s, in.metrics, in.window_width, in.window_height);
  return loading || tabs || rows;
}

}  // namespace quorin::ui
