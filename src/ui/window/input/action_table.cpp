#include "ui/window/input/mouse_smart_open.h"
#include "ui/window/input/action_table.h"

#include "ui/window/actions/preview_text_actions.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "ops/undo/undo_stack.h"
#include "store/keys/key_map.h"
#include "ui/chrome/tabs/open_tabs.h"
#include "ui/views/file_view/pane.h"
#include "ui/window/actions/action_enable_states.h"
#include "ui/window/actions/archive_password_browse.h"
#include "ui/window/actions/batch_rename_window_ops.h"
#include "ui/window/actions/confirm_dialog_steps.h"
#include "ui/window/actions/file_job_starters.h"
#include "ui/window/actions/inline_rename_ops.h"
#include "ui/window/actions/open_selection.h"
#include "ui/window/actions/quick_look.h"
#include "ui/window/actions/selection_paths.h"
#include "ui/window/actions/sidebar_search.h"
#include "ui/window/actions/window_action_runner.h"
#include "ui/window/context_menu/context_menu_input.h"
#include "ui/window/walks/tab_loads.h"
#include "ui/window/text_routing/input_method.h"
#include "ui/window/input/password_field_press.h"
#include "ui/window/geometry/pane_geometry.h"

namespace quorin::ui {
namespace {

using store::Action;
using enum ActionNeed;

// The palette's and the filter's chords are taken by the key routing
// before the table, and the pointer roles and wheel gestures by the
// pointer: run from here (a menu, the quick bar) they do nothing.
ActionEffect taken_elsewhere(const WindowContext&, Action) { return ActionEffect::None; }

ActionEffect new_window(const WindowContext& w, Action) {
  w.host.open_new_window();
  return ActionEffect::None;
}

ActionEffect new_tab(const WindowContext& w, Action) {
  new_tab_here(window_panes(w.ui), w.tabs);
  return ActionEffect::Repaint;
}

// The actions that change the window's state alone: its panes and tabs,
// selections, the tree, view modes, panels and Escape.
ActionEffect in_window(const WindowContext& w, Action action) {
  const ActionEffect effect =
      run_window_action(w.ui, w.tabs, action, cursor_move_geometry(w), window_load_starters(w.ui));
  return effect == ActionEffect::Repaint ? ActionEffect::Repaint : ActionEffect::None;
}

// The name-search mode holds for every window: their filtered tabs follow.
ActionEffect search_mode(const WindowContext& w, Action action) {
  const ActionEffect effect = in_window(w, action);
  if (effect == ActionEffect::Repaint) w.host.refilter_other_windows();
  return effect;
}

// A bound key opens the menu on the cursor row; the mouse button opens it
// at the pointer through the press chain.
ActionEffect context_menu(const WindowContext& w, Action) {
  open_context_menu_at_cursor(w);
  return ActionEffect::Repaint;
}

// The palette's command and other callers besides the key routing.
ActionEffect focus_sidebar_search(const WindowContext& w, Action) {
  focus_sidebar_filter(w.ui);
  sync_ime_allowed(w);
  return ActionEffect::Repaint;
}

ActionEffect activate(const WindowContext& w, Action) {
  // A card asking for a password whose box lost the keyboard gets it back.
  if (focus_password_field(w.ui)) {
    sync_ime_allowed(w);
    return ActionEffect::Repaint;
  }
  // A tab inside an archive that waits for its password asks for it first,
  // also after its prompt on the card lost the keyboard.
  if (ask_browsed_archive_password(w.ui, w.fonts, true)) {
    sync_ime_allowed(w);
    return ActionEffect::Repaint;
  }
  return repaint_if(open_selection(w.ui, w.tabs, system_open_services(w.ui.toasts)));
}

ActionEffect smart_open(const WindowContext& w, Action) { return repaint_if(mouse_smart_open(w)); }

ActionEffect quick_look(const WindowContext& w, Action) {
  const Pane& pane = focused_pane_ro(w.ui);
  std::optional<std::string_view> current;
  if (!pane.tabs.empty() && active_tab(pane).cursor) current = *active_tab(pane).cursor;
  request_quick_look(quick_look_items(w.ui, selected_real_paths(w.ui), current, window_pane_layout(w)));
  return ActionEffect::None;
}

// The file actions work on the focused pane's active tab through the file
// clipboard and file jobs; the window is drawn again after each.
ActionEffect copy_or_cut(const WindowContext& w, Action action) {
  // Text or cells selected in a preview are copied as text, and nothing else.
  if (action == Action::CopyFiles && copy_preview_selection(w.ui)) return ActionEffect::None;
  copy_selection(w.ui, action == Action::CutFiles);
  return ActionEffect::Repaint;
}

ActionEffect paste(const WindowContext& w, Action) {
  if (const auto folder = focused_disk_folder(w.ui)) start_paste_into(w.ui, *folder);
  return ActionEffect::Repaint;
}

ActionEffect undo(const WindowContext& w, Action) {
  undo_last(w.ui);
  return ActionEffect::Repaint;
}

ActionEffect move_to_trash(const WindowContext& w, Action) {
  if (auto paths = selected_real_paths(w.ui); !paths.empty()) start_trash(w.ui, paths);
  return ActionEffect::Repaint;
}

ActionEffect delete_permanently(const WindowContext& w, Action) {
  UiState& ui = w.ui;
  confirm_delete_permanently(ui, selected_real_paths(ui),
                             [&ui](const std::vector<std::string>& paths) { start_delete_permanently(ui, paths); });
  return ActionEffect::Repaint;
}

ActionEffect rename(const WindowContext& w, Action) {
  rename_cursor_item(w.ui, w.fonts);
  return ActionEffect::Repaint;
}

ActionEffect batch_rename(const WindowContext& w, Action) {
  const Pane& pane = focused_pane_ro(w.ui);
  std::optional<std::string> cursor;
  if (!pane.tabs.empty()) cursor = active_tab(pane).cursor;
  open_batch_rename(w.ui, cursor, w.fonts);
  return ActionEffect::Repaint;
}

ActionEffect new_folder(const WindowContext& w, Action) {
  if (const auto folder = focused_disk_folder(w.ui)) start_new_folder(w.ui, *folder);
  return ActionEffect::Repaint;
}

constexpr ActionRow kRows[] = {
    {Action::TogglePalette, Nothing, taken_elsewhere},
    {Action::FocusFilter, Nothing, taken_elsewhere},
    {Action::NewTab, Nothing, new_tab},
    {Action::OpenInNewTab, Nothing, in_window},
    {Action::CloseTab, Nothing, in_window},
    {Action::NewWindow, Nothing, new_window},
    {Action::NextTab, Nothing, in_window},
    {Action::PrevTab, Nothing, in_window},
    {Action::SelectAllVisible, Nothing, in_window},
    {Action::InvertSelection, Nothing, in_window},
    {Action::ToggleCheck, Nothing, in_window},
    {Action::CopyFiles, Selection, copy_or_cut},
    {Action::CutFiles, Selection, copy_or_cut},
    {Action::PasteFiles, Nothing, paste},
    {Action::Undo, UndoRecord, undo},
    {Action::Rename, Selection, rename},
    {Action::BatchRename, Selection, batch_rename},
    {Action::MoveFocusUp, Nothing, in_window},
    {Action::MoveFocusDown, Nothing, in_window},
    {Action::MoveFocusPageUp, Nothing, in_window},
    {Action::MoveFocusPageDown, Nothing, in_window},
    {Action::MoveFocusFirst, Nothing, in_window},
    {Action::MoveFocusLast, Nothing, in_window},
    {Action::ExtendSelectionUp, Nothing, in_window},
    {Action::ExtendSelectionDown, Nothing, in_window},
    {Action::ExtendSelectionPageUp, Nothing, in_window},
    {Action::ExtendSelectionPageDown, Nothing, in_window},
    {Action::ExtendSelectionFirst, Nothing, in_window},
    {Action::ExtendSelectionLast, Nothing, in_window},
    {Action::CollapseOrParent, Nothing, in_window},
    {Action::ExpandOrFirstChild, Nothing, in_window},
    {Action::Activate, Nothing, activate},
    {Action::CancelOrClear, Nothing, in_window},
    {Action::FocusSidebarSearch, Nothing, focus_sidebar_search},
    {Action::SearchModeGlob, Nothing, search_mode},
    {Action::SearchModeRegex, Nothing, search_mode},
    {Action::Delete, Selection, move_to_trash},
    {Action::DeletePermanent, Selection, delete_permanently},
    {Action::GoBack, BackHistory, in_window},
    {Action::GoForward, ForwardHistory, in_window},
    {Action::GoUp, FolderTab, in_window},
    {Action::EditPath, Nothing, taken_elsewhere},
    {Action::CycleViewMode, Nothing, in_window},
    {Action::CycleViewModeBack, Nothing, in_window},
    {Action::TogglePreview, Nothing, in_window},
    {Action::ToggleSidebar, Nothing, in_window},
    {Action::ToggleHidden, Nothing, in_window},
    {Action::Refresh, Nothing, in_window},
    {Action::ToggleActivity, Nothing, in_window},
    {Action::QuitApp, Nothing, in_window},
    {Action::QuickLook, Nothing, quick_look},
    {Action::MouseSmartOpen, Nothing, smart_open},
    {Action::GoBackAlt, Nothing, in_window},
    {Action::GoForwardAlt, Nothing, in_window},
    {Action::PrimaryClick, Nothing, taken_elsewhere},
    {Action::ContextMenu, Nothing, context_menu},
    {Action::WheelZoomUi, Nothing, taken_elsewhere},
    {Action::WheelCycleView, Nothing, taken_elsewhere},
    {Action::WheelScrollH, Nothing, taken_elsewhere},
    {Action::NewFolder, AbsoluteLocation, new_folder},
};

constexpr bool rows_in_id_order() {
  for (std::size_t id = 0; id < std::size(kRows); ++id) {
    if (store::action_id(kRows[id].action) != id || kRows[id].run == nullptr) return false;
  }
  return true;
}
static_assert(std::size(kRows) == store::kActionCount && rows_in_id_order(), "one row per action, in id order, each with its runner");
static_assert(store::kActionCount <= 64, "enabled_actions holds one bit per action");

// The facts of the focused tab that the needs ask about.
struct TabFacts {
  std::uint32_t bits;
  bool undo_record;
};

TabFacts tab_facts(const UiState& ui) {
  return TabFacts{.bits = action_enable_states(ui), .undo_record = ops::undo_stack_has_records()};
}

bool need_met(ActionNeed need, const TabFacts& facts) {
  const auto has = [&](std::uint32_t bit) { return (facts.bits & bit) != 0; };
  switch (need) {
    case Nothing: return true;
    case Selection: return has(enable_bits::kSelectionActions);
    case UndoRecord: return facts.undo_record;
    case BackHistory: return has(enable_bits::kCanGoBack);
    case ForwardHistory: return has(enable_bits::kCanGoForward);
    case FolderTab: return has(enable_bits::kFolderTab);
    case AbsoluteLocation: return has(enable_bits::kAbsoluteLocation);
  }
  return true;
}

const ActionRow& action_row(store::Action action) { return kRows[store::action_id(action)]; }

}  // namespace

void run_action(const WindowContext& w, store::Action action) {
  if (store::action_id(action) >= std::size(kRows)) return;
  const ActionRow& row = action_row(action);
  if (row.run(w, action) == ActionEffect::Repaint) w.host.repaint();
}

std::uint64_t enabled_actions(const UiState& ui) {
  const TabFacts facts = tab_facts(ui);
  std::uint64_t word = 0;
  for (const ActionRow& row : kRows) {
    if (need_met(row.needs, facts)) word |= std::uint64_t{1} << store::action_id(row.action);
  }
  return word;
}

}  // namespace quorin::ui
