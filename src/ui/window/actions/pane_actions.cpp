#include "ui/window/actions/pane_actions.h"

#include "ui/window/actions/preview_text_actions.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "fs/devices/device_listing.h"
#include "fs/tabs/file_tab_build.h"
#include "fs/locations/location.h"
#include "fs/tabs/navigation.h"
#include "store/settings/settings_table.h"
#include "ui/chrome/tabs/close_tabs.h"
#include "ui/window/actions/cursor_actions.h"
#include "ui/views/file_view/pane.h"
#include "ui/window/actions/selection_range.h"
#include "ui/window/actions/focused_tab_wrappers.h"
#include "ui/chrome/tabs/open_tabs.h"
#include "ui/chrome/tabs/pane_reloads.h"
#include "ui/chrome/tabs/tab_steps.h"
#include "ui/views/file_view/tab_navigation.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {

namespace {

using store::Action;

// The layers that take the pointer while they are open; the mouse's history
// buttons do nothing until they close.
bool pointer_layer_open(const UiState& ui) {
  return ui.context_menu.open || ui.picker.has_value() || focused_pane_ro(ui).history_open;
}

// The history step of a mouse button: as the keys' steps, unless a layer
// holds the pointer.
bool mouse_history_step(UiState& ui, const ui::TabContext& ctx, bool forward) {
  if (pointer_layer_open(ui)) return false;
  // The button press replaces a slow second click that would start a rename.
  ui.pointer.delayed_folder_press.reset();
  return forward ? go_forward_in_focused_pane(window_panes(ui), ctx) : go_back_in_focused_pane(window_panes(ui), ctx);
}

// Hidden items go from hidden to shown, and from any shown form back to
// hidden; every listing of the window is made again under the new rule.
void toggle_hidden_items(UiState& ui, const ui::TabContext& ctx) {
  store::visibility_mode.set(store::visibility_mode() == 0 ? 1 : 0);
  for_each_window_tab(window_panes(ui), [&](Tab& tab) {
    if (fs::is_folder_tab(tab)) ui::restart_listing(tab, ctx);
  });
}

// The focused folder as it is now. A device folder is kept after its first
// read; the refresh drops it, so that it is read from the device again.
void refresh_focused_location(UiState& ui, const ui::TabContext& ctx) {
  const Pane& pane = focused_pane_ro(ui);
  if (!pane.tabs.empty() && fs::is_device_location(active_tab(pane).location)) {
    fs::forget_device_folder(active_tab(pane).location);
  }
  reload_focused_pane(window_panes(ui), ctx);
}

}  // namespace

ActionEffect run_pane_action(UiState& ui, const ui::TabContext& ctx, store::Action action,
                             const CursorMoveGeometry& geometry, const LoadStarters& start) {
  switch (action) {
    case Action::CloseTab: return repaint_if(close_focused_tab(window_panes(ui), ctx));
    case Action::NextTab: next_tab(window_panes(ui)); return ActionEffect::Repaint;
    case Action::PrevTab: prev_tab(window_panes(ui)); return ActionEffect::Repaint;
    case Action::QuitApp: ui.request_quit = true; return ActionEffect::None;
    case Action::OpenInNewTab: return repaint_if(open_selected_folders(window_panes(ui), ctx));
    case Action::GoBackAlt: return repaint_if(mouse_history_step(ui, ctx, false));
    case Action::GoForwardAlt: return repaint_if(mouse_history_step(ui, ctx, true));
    case Action::SelectAllVisible:
      if (!select_all_preview_text(ui)) select_all_in_focused_pane(window_panes(ui), ctx);
      return ActionEffect::Repaint;
    case Action::GoBack: return repaint_if(go_back_in_focused_pane(window_panes(ui), ctx));
    case Action::GoForward: return repaint_if(go_forward_in_focused_pane(window_panes(ui), ctx));
    case Action::GoUp: return repaint_if(go_up_in_focused_pane(window_panes(ui), ctx));
    default: break;
  }
  switch (action) {
    case Action::MoveFocusUp: move_cursor_by_rows(ui, -1, geometry, start); return ActionEffect::Repaint;
    case Action::MoveFocusDown: move_cursor_by_rows(ui, 1, geometry, start); return ActionEffect::Repaint;
    case Action::MoveFocusPageUp: return repaint_if(move_cursor_by_page(ui, -1, geometry, start));
    case Action::MoveFocusPageDown: return repaint_if(move_cursor_by_page(ui, 1, geometry, start));
    case Action::MoveFocusFirst: return repaint_if(move_cursor_to_end(ui, false, geometry, start));
    case Action::MoveFocusLast: return repaint_if(move_cursor_to_end(ui, true, geometry, start));
    case Action::Refresh: refresh_focused_location(ui, ctx); return ActionEffect::Repaint;
    case Action::ToggleHidden: toggle_hidden_items(ui, ctx); return ActionEffect::Repaint;
    default: return ActionEffect::NotHandled;
  }
}

}  // namespace quorin::ui
