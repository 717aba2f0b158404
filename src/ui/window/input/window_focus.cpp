/*
 * Ends half-finished pointer and menu actions when the window loses the focus. Each step clears
 * one piece of `UiState` and reports whether it was there; the results gather in `changed`, so one
 * repaint at the end covers them all. An open rename is committed, whereas sidebar drags are
 * dropped.
 */
#include "ui/window/input/window_focus.h"

#include <optional>
#include <utility>

#include "ui/chrome/activity/activity_panel_input.h"
#include "ui/chrome/window_panes/pane_history.h"
#include "ui/chrome/sidebar/row_menus.h"
#include "ui/chrome/sidebar/sidebar_panels.h"
#include "ui/chrome/sidebar/tag_colour_drag_input.h"
#include "ui/kit/input/drag_capture.h"
#include "ui/overlays/menus/context_menu_open.h"
#include "ui/views/file_view/pane_walk.h"
#include "ui/window/actions/inline_rename_ops.h"
#include "ui/window/drag/begin_drag_out.h"
#include "ui/window/drag/panel_tab_drop.h"
#include "ui/window/input/hover_refresh.h"
#include "ui/window/input/bar_press.h"
#include "ui/window/drag/drag_cancel.h"
#include "ui/window/input/header_press.h"
#include "ui/window/text_routing/input_method.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

namespace {

// The toolbar pop-up and the drop-downs of every pane's navigation band.
bool close_header_popups(UiState& ui) {
  bool changed = false;
  walk_panes(ui.pane_root, [&](Pane& pane) {
    // `|=` evaluates its right side even when `changed` is already true, so no close is skipped;
    // `||` would stop at the first success.
    changed |= close_view_menu(pane);
    changed |= close_subfolder_dropdown(pane);
    if (pane.history_open) {
      close_history_dropdown(pane);
      changed = true;
    }
  });
  return changed;
}

// The sidebar's press-drags end without effect, its row menu closes.
bool end_sidebar_press_drags(UiState& ui) {
  Sidebar& s = *ui.sidebar;
  bool changed = release_tag_colour_drag(s);
  // `std::exchange` clears the state and returns its old value, so only a drag that was really
  // active asks for a repaint.
  changed |= std::exchange(s.splitter_active, false);
  if (s.scrollbar_axis != ScrollbarAxis::None) {
    s.scrollbar_axis = ScrollbarAxis::None;
    changed = true;
  }
  changed |= std::exchange(s.row_drag, std::nullopt).has_value();
  changed |= std::exchange(s.menu_row_drag, std::nullopt).has_value();
  changed |= close_tag_menu(s);
  changed |= close_bookmark_folder_menu(s);
  changed |= close_layout_menu(s);
  changed |= abandon_panel_tab_drag(ui);
  return changed;
}

}  // namespace

void window_focus_lost(const WindowContext& w) {
  UiState& ui = w.ui;
  bool changed = std::exchange(ui.pointer.title_drag_active, false);
  changed |= std::exchange(ui.pointer.delayed_folder_press, std::nullopt).has_value();
  // With activity_auto_close on, the panel closes with the focus.
  changed |= activity_panel_focus_lost(ui.activity, ui.activity_panel_open);
  if (ui.context_menu.open) {
    close_context_menu(ui.context_menu);
    changed = true;
  }
  changed |= close_header_popups(ui);
  if (ui.inline_rename) {
    commit_inline_rename(ui, w.tabs, w.fonts);
    changed = true;
  }
  // A file drag under way when the focus goes leaves as a drag to other
  // programs.
  if (!ui.picker) changed |= begin_drag_out(ui);
  // This has to follow `begin_drag_out`, which needs the drag still alive. With a picker open that
  // call is skipped and the drag can only be cancelled here.
  if (cancel_drag(ui)) {
    refresh_hover(w);
    changed = true;
  }
  changed |= end_sidebar_press_drags(ui);
  if (changed) w.host.repaint();
  // Both run even when nothing changed, and after the closing steps so that they see the final
  // state, such as a rename field that is gone.
  sync_ime_allowed(w);
  refresh_cursor(w);
}

}  // namespace quorin::ui
