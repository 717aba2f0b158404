#include "ui/panes/pane_actions.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "fs/tabs/file_tab_build.h"
#include "fs/locations/location.h"
#include "fs/tabs/navigation.h"
#include "store/settings/settings_table.h"
#include "ui/tabs/close_tabs.h"
#include "ui/actions/cursor_actions.h"
#include "ui/nav/go_up.h"
#include "ui/panes/pane.h"
#include "ui/actions/selection_edits.h"
#include "ui/actions/selection_range.h"

namespace quorin::ui {

namespace {

using store::Action;

// A new tab continues where the focused tab is; from a tab without a
// listing it starts on the start page.
std::string new_tab_location(const fs::FileTab& tab) {
  return fs::is_folder_tab(tab) ? tab.location : fs::welcome_location();
}

void new_tab_from_focused(UiState& ui, const fs::TabContext& ctx) {
  open_new_tab(ui, ctx, new_tab_location(active_tab(focused_pane(ui))));
}

void step_tab(UiState& ui, bool forward) {
  Pane& pane = focused_pane(ui);
  const std::size_t n = pane.tabs.size();
  if (n < 2) return;
  pane.active = forward ? (pane.active + 1) % n : (pane.active + n - 1) % n;
  pane.reveal_tab = pane.active;
}

// The selected folders the tab shows, in row order.
std::vector<std::string> selected_folders(const fs::FileTab& tab) {
  std::vector<std::string> folders;
  for (const fs::ViewRow& row : tab.rows) {
    const fs::DirEntry& entry = tab.entries[row.entry];
    if (entry.is_folder && tab.selection.contains(entry.path)) folders.push_back(entry.path);
  }
  return folders;
}

// Each selected folder opens as a new tab of the focused pane, the last
// one active; false when no folder is selected.
bool open_selected_folders_in_tabs(UiState& ui, const fs::TabContext& ctx) {
  const auto folders = selected_folders(active_tab(focused_pane(ui)));
  for (const std::string& folder : folders) open_new_tab(ui, ctx, folder);
  return !folders.empty();
}

// The layers that take the pointer while they are open; the mouse's history
// buttons do nothing until they close.
bool pointer_layer_open(const UiState& ui) {
  return ui.context_menu.open || ui.picker.has_value() || focused_pane_ro(ui).history_open;
}

// The history step of a mouse button: as the keys' steps, unless a layer
// holds the pointer.
bool mouse_history_step(UiState& ui, const fs::TabContext& ctx, bool forward) {
  if (pointer_layer_open(ui)) return false;
  // The button press replaces a slow second click that would start a rename.
  ui.pointer.delayed_folder_press.reset();
  fs::FileTab& tab = active_tab(focused_pane(ui));
  return forward ? fs::tab_go_forward(tab, ctx) : fs::tab_go_back(tab, ctx);
}

// Hidden items go from hidden to shown, and from any shown form back to
// hidden; every listing of the window is made again under the new rule.
void toggle_hidden_items(UiState& ui, const fs::TabContext& ctx) {
  store::visibility_mode.set(store::visibility_mode() == 0 ? 1 : 0);
  for_each_window_tab(ui, [&](fs::FileTab& tab) {
    if (fs::is_folder_tab(tab)) fs::restart_listing(tab, ctx);
  });
}

void for_each_tab(PaneNode& node, const std::function<void(fs::FileTab&)>& fn) {
  if (Pane* pane = node.leaf()) {
    for (auto& tab : pane->tabs) fn(tab);
  } else if (PaneSplit* split = node.split()) {
    for_each_tab(*split->first, fn);
    for_each_tab(*split->second, fn);
  }
}

}  // namespace

void for_each_window_tab(UiState& ui, const std::function<void(fs::FileTab&)>& fn) {
  for_each_tab(ui.pane_root, fn);
  if (ui.picker) {
    for (auto& tab : ui.picker->pane.tabs) fn(tab);
  }
}

void open_new_tab(UiState& ui, const fs::TabContext& ctx, std::string_view location) {
  Pane& pane = focused_pane(ui);
  fs::FileTab tab = fs::file_tab_from_session(ctx, location);
  // The start page alone is not a tab of its own: the new tab takes its place.
  if (is_welcome_only(pane.tabs)) {
    pane.tabs[0] = std::move(tab);
    pane.active = 0;
  } else {
    pane.active = std::min(pane.active + 1, pane.tabs.size());
    pane.tabs.insert(pane.tabs.begin() + static_cast<std::ptrdiff_t>(pane.active), std::move(tab));
  }
  pane.reveal_tab = pane.active;
}

ActionEffect run_pane_action(UiState& ui, const fs::TabContext& ctx, store::Action action, std::size_t page_rows) {
  const auto page = static_cast<std::ptrdiff_t>(std::max<std::size_t>(page_rows, 1));
  switch (action) {
    case Action::NewTab: new_tab_from_focused(ui, ctx); return ActionEffect::Repaint;
    case Action::CloseTab: return repaint_if(close_focused_tab(ui, ctx));
    case Action::NextTab: step_tab(ui, true); return ActionEffect::Repaint;
    case Action::PrevTab: step_tab(ui, false); return ActionEffect::Repaint;
    case Action::QuitApp: ui.request_quit = true; return ActionEffect::None;
    case Action::OpenInNewTab: return repaint_if(open_selected_folders_in_tabs(ui, ctx));
    case Action::GoBackAlt: return repaint_if(mouse_history_step(ui, ctx, false));
    case Action::GoForwardAlt: return repaint_if(mouse_history_step(ui, ctx, true));
    default: break;
  }
  fs::FileTab& tab = active_tab(focused_pane(ui));
  switch (action) {
    case Action::SelectAllVisible: select_all_rows(tab, ctx); return ActionEffect::Repaint;
    case Action::MoveFocusUp: move_cursor_by(tab, -1); return ActionEffect::Repaint;
    case Action::MoveFocusDown: move_cursor_by(tab, 1); return ActionEffect::Repaint;
    case Action::MoveFocusPageUp: return repaint_if(move_cursor_by(tab, -page));
    case Action::MoveFocusPageDown: return repaint_if(move_cursor_by(tab, page));
    case Action::MoveFocusFirst: return repaint_if(move_cursor_to_end(tab, false));
    case Action::MoveFocusLast: return repaint_if(move_cursor_to_end(tab, true));
    case Action::GoBack: return repaint_if(fs::tab_go_back(tab, ctx));
    case Action::GoForward: return repaint_if(fs::tab_go_forward(tab, ctx));
    case Action::GoUp: return repaint_if(go_up_one_folder(tab, ctx));
    case Action::Refresh:
      if (fs::is_folder_tab(tab)) fs::restart_listing(tab, ctx);
      return ActionEffect::Repaint;
    case Action::ToggleHidden: toggle_hidden_items(ui, ctx); return ActionEffect::Repaint;
    default: return ActionEffect::NotHandled;
  }
}

}  // namespace quorin::ui
