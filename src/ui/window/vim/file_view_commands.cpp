/*
 * Runs the file view's keyboard commands on the focused pane and tab. run_file_command first ends
 * visual mode unless the command keeps it, then sends the command either to a bound action through
 * the hooks or to run_own_command, and finally extends the visual selection. The hooks supply what
 * the window knows, such as the list height, the pane rectangles and how to run an action or open
 * a terminal; the callbacks tested here may be unset. The helpers report whether something
 * changed, and that becomes the outcome's changed flag.
 */
#include "ui/window/vim/file_view_commands.h"

#include <filesystem>
#include <system_error>

#include "fs/locations/location.h"
#include "fs/locations/path_utils.h"
#include "fs/tabs/navigation.h"
#include "fs/tabs/selection.h"
#include "fs/tabs/view_settings.h"
#include "i18n/message_formatters.h"
#include "i18n/text_lookup.h"
#include "ops/jobs/failure_reason.h"
#include "ops/items/untitled_item.h"
#include "store/settings/look_settings.h"
#include "ui/window/actions/focused_tab_actions.h"
#include "ui/window/actions/view_mode_actions.h"
#include "ui/views/details/expanded_mode.h"
#include "ui/chrome/window_panes/location_title.h"
#include "ui/views/file_view/pane.h"
#include "ui/chrome/window_panes/pane_history.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/chrome/tabs/close_tabs.h"
#include "ui/window/actions/focused_tab_wrappers.h"
#include "ui/chrome/tabs/open_tabs.h"
#include "ui/chrome/tabs/pane_reloads.h"
#include "ui/window/state/ui_state.h"
#include "ui/window/vim/file_command_moves.h"
#include "ui/window/vim/visual_mode.h"
#include "ui/views/file_view/tab_navigation.h"
#include "ui/views/file_view/tab_view_settings.h"
#include "ui/views/file_view/tab_cursor.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {

namespace {

namespace c = store::file_cmd;
using store::Action;

// The commands that are a bound action of the same meaning.
std::optional<Action> same_action(store::FileCommand command) {
  // A command listed here never reaches run_own_command, so adding one takes precedence over a
  // case for it there.
  switch (command.command) {
    case c::GoUp: return Action::GoUp;
    case c::Activate: return Action::Activate;
    case c::HistoryBack: return Action::GoBack;
    case c::HistoryForward: return Action::GoForward;
    case c::Copy: return Action::CopyFiles;
    case c::Cut: return Action::CutFiles;
    case c::Paste: return Action::PasteFiles;
    case c::Trash: return Action::Delete;
    case c::Undo: return Action::Undo;
    case c::Rename: return Action::Rename;
    case c::TabNext: return Action::NextTab;
    case c::TabPrev: return Action::PrevTab;
    case c::TabNew: return Action::NewTab;
    case c::TabOpenFolders: return Action::OpenInNewTab;
    case c::Menu: return Action::ContextMenu;
    case c::FocusFilter: return Action::FocusFilter;
    case c::Palette: return Action::TogglePalette;
    case c::ToggleHidden: return Action::ToggleHidden;
    case c::Refresh: return Action::Refresh;
    case c::TogglePreviewPanel: return Action::TogglePreview;
    case c::EditPath: return Action::EditPath;
    case c::SearchMode: return command.argument == 0 ? Action::SearchModeGlob : Action::SearchModeRegex;
    default: return std::nullopt;
  }
}

// The commands after which nothing more is done: they asked for their own
// repaint.
bool returns_at_once(std::uint8_t command) {
  // The range test depends on the numbering of the commands: a new one numbered between Copy and
  // Rename would be treated the same way. For these commands the visual selection is not extended
  // afterwards.
  return (command >= c::Copy && command <= c::Rename) || command == c::Palette || command == c::EditPath;
}

bool keeps_visual(std::uint8_t command) {
  // The cursor commands are numbered up to JumpRow and must keep visual mode, since moving the
  // cursor is how the selection grows. Any command not named here ends the mode before it runs.
  return command <= c::JumpRow || command == c::ToggleCheckAdvance || command == c::VisualEnter ||
         command == c::SearchMode;
}

// The flag and the anchor are cleared together, so no anchor from an earlier selection is left
// behind.
void end_visual_mode(UiState& ui) {
  ui.file_vim.visual = false;
  ui.visual_anchor.reset();
}

bool shows_existing_folder(const Tab& tab) {
  // The error code overload makes a missing or unreadable folder come out as false instead of
  // throwing. The path test runs first, so other kinds of location are not looked up on disk.
  std::error_code ec;
  return fs::is_absolute_real_path(tab.location) && std::filesystem::is_directory(tab.location, ec);
}

bool go_home(UiState& ui, const ui::TabContext& ctx) {
  Tab* tab = focused_tab_if_any(ui);
  const std::optional<std::string> home = fs::home_dir();
  // Already being at home counts as no change, which avoids entering the folder a second time.
  if (tab == nullptr || !home || tab->location == *home) return false;
  enter_folder(*tab, ctx, *home);
  after_pane_navigated(window_panes(ui), ui.focused_pane_id, *home, ctx);
  return true;
}

// Opens the focused pane's history drop-down on the current entry, or
// closes it.
bool toggle_history_dropdown(UiState& ui, const ui::TabContext& ctx) {
  Pane& pane = focused_pane(ui);
  if (pane.tabs.empty()) return false;
  if (pane.history_open) {
    close_history_dropdown(pane);
    return true;
  }
  // The highlight and the scroll position both start from the active tab's place in its history,
  // so the list opens at the current entry.
  const std::size_t current = active_tab(pane).history_index;
  pane.history_open = true;
  pane.history_highlight = current;
  pane.history_scroll = history_scroll_for(pane, current);
  // If no labels can be made the list is left empty, but the drop-down still counts as open.
  pane.history_labels = history_dropdown_labels(pane, ctx).value_or(std::vector<ui::TabLabel>{});
  return true;
}

bool enter_visual_mode(UiState& ui) {
  // The mode is started first and undone if there is no tab or no cursor row, as in an empty
  // folder, because a selection needs a row to start from.
  start_visual_mode(ui);
  Tab* tab = focused_tab_if_any(ui);
  if (tab == nullptr || !fs::cursor_row(*tab)) {
    end_visual_mode(ui);
    return false;
  }
  return true;
}

bool focus_neighbour(UiState& ui, std::uint8_t direction, const FileCommandHooks& hooks) {
  if (const auto id = neighbour_pane(hooks.panes, ui.focused_pane_id, direction)) {
    ui.focused_pane_id = *id;
    return true;
  }
  // Only a move to the left with no pane on that side goes on to the sidebar; an unset hook gives
  // false.
  return direction == 0 && hooks.focus_sidebar && hooks.focus_sidebar();
}

bool close_focused_pane(UiState& ui) {
  // Without a pane to go to, the focus is left as it was and nothing is reported as changed.
  // Otherwise the focus must move at once, as the old id has been removed.
  const auto next = remove_pane(ui.pane_root, ui.focused_pane_id);
  if (!next) return false;
  ui.focused_pane_id = *next;
  return true;
}

bool close_tabs(UiState& ui, const ui::TabContext& ctx, std::uint8_t kind) {
  const Pane& pane = focused_pane(ui);
  // The count is taken before closing and compared with a fresh look at the focused pane, so a
  // close that removes nothing reports no change.
  const std::size_t before = pane.tabs.size();
  close_tabs_by_kind(window_panes(ui), ui.focused_pane_id, pane.active, kind, ctx);
  return focused_pane(ui).tabs.size() != before;
}

fs::SortKey sort_key_of(std::uint8_t argument) {
  if (argument == 1) return fs::SortKey::Size;
  if (argument == 2) return fs::SortKey::Modified;
  // Any argument other than 1 or 2 sorts by name, so an unknown value still gives a valid key.
  return fs::SortKey::Name;
}

fs::ViewMode view_of(std::uint8_t argument) {
  switch (argument) {
    case 1: return fs::ViewMode::Icons;
    case 2: return fs::ViewMode::Columns;
    case 3: return fs::ViewMode::Gallery;
    // Zero and unknown arguments both give the details view.
    default: return fs::ViewMode::Details;
  }
}

bool set_view(UiState& ui, fs::ViewMode mode) {
  const Tab* tab = focused_tab_if_any(ui);
  if (tab == nullptr) return false;
  const fs::ViewMode before = tab->view_mode;
  set_pane_view_mode(ui, ui.focused_pane_id, {.mode = mode, .icon_level = std::nullopt, .zoom_percent = std::nullopt});
  // The mode is read back instead of assumed, so a request for the current view, or one that was
  // not carried out, reports no change.
  return focused_tab_if_any(ui)->view_mode != before;
}

// Grouping off, remembering it; or the remembered grouping back on.
bool toggle_group(UiState& ui) {
  Pane& pane = focused_pane(ui);
  if (pane.tabs.empty()) return false;
  Tab& tab = active_tab(pane);
  const fs::GroupBy old = tab.group_by;
  const bool turning_off = old != fs::GroupBy::None;
  // The grouping is remembered in the pane, not the tab, so it can be brought back on another tab
  // of the same pane.
  if (turning_off) pane.group_change.last_group_by = static_cast<std::uint8_t>(old);
  const auto next = turning_off ? fs::GroupBy::None : static_cast<fs::GroupBy>(pane.group_change.last_group_by);
  // This happens when grouping is off and the remembered value is also None: there is nothing to
  // turn on and no change to record.
  if (next == old) return false;
  ui::set_group_by(tab, next);
  // The old grouping, a direction of -1 for off or 1 for on, and a progress of zero describe the
  // change from its start.
  pane.group_change.old_group_by = static_cast<std::uint8_t>(old);
  pane.group_change.direction = turning_off ? -1 : 1;
  pane.group_change.progress = 0.0F;
  return true;
}

bool run_own_command(UiState& ui, const ui::TabContext& ctx, store::FileCommand command,
                     const FileCommandHooks& hooks) {
  const std::uint8_t id = command.command;
  // The cursor commands are handled before the switch because they share one path: turn the
  // command into row moves and apply them in order. A jump relies on that order, as each move
  // starts where the one before it ended.
  if (id <= c::JumpRow) {
    const std::int32_t half = half_page_rows(hooks.list_height, store::font_size(), store::spacing());
    const auto moves = cursor_command_moves(command, half);
    for (const std::int32_t rows : moves) move_cursor_by_rows(ui, rows, hooks.geometry, hooks.starters);
    return !moves.empty();
  }
  // The tab may be null, so each case that reads it tests it first.
  Tab* tab = focused_tab_if_any(ui);
  switch (id) {
    case c::GoHome: return go_home(ui, ctx);
    case c::HistoryDropdown: return toggle_history_dropdown(ui, ctx);
    case c::ToggleCheckAdvance: {
      // The selection is toggled before the cursor moves; the other way round the next row would
      // be toggled instead of the current one.
      toggle_cursor_selection(window_panes(ui), ctx);
      move_cursor_by_rows(ui, 1, hooks.geometry, hooks.starters);
      return true;
    }
    case c::VisualEnter: return enter_visual_mode(ui);
    // There is nothing left to do, because run_file_command has already ended visual mode for a
    // command that does not keep it. True asks for the change to be shown.
    case c::VisualLeave: return true;
    case c::SplitSideBySide: return split_focused(ui, SplitDirection::SideBySide, ctx);
    case c::SplitStacked: return split_focused(ui, SplitDirection::Stacked, ctx);
    case c::FocusPane: return focus_neighbour(ui, command.argument, hooks);
    case c::ClosePane: return close_focused_pane(ui);
    case c::TabClose + 1:
    case c::TabClose + 2:
    // The offset from TabClose is the kind of close: TabClose + 2 passes 2.
    case c::TabClose + 3: return close_tabs(ui, ctx, static_cast<std::uint8_t>(id - c::TabClose));
    case c::SortBy: sort_focused(ui, sort_key_of(command.argument)); return true;
    case c::SortReverse: sort_focused(ui, std::nullopt); return true;
    case c::NewFile:
    case c::NewFolder: {
      const UntitledOutcome made = create_untitled_in_focused(ui, ctx, id == c::NewFolder, hooks.list_height);
      // The new item's name is typed straight away.
      if (made == UntitledOutcome::Created && hooks.run_action) hooks.run_action(store::Action::Rename);
      // A failed creation counts as a change too, because it has put an error message on the
      // window; only the lack of a usable folder does not.
      return made != UntitledOutcome::NoFolder;
    }
    case c::Terminal:
      if (tab == nullptr || !shows_existing_folder(*tab) || !hooks.open_terminal) return false;
      hooks.open_terminal(tab->location);
      // Opening a terminal changes nothing in this window, so the answer is false even after a
      // successful call.
      return false;
    case c::FocusSidebar: return hooks.focus_sidebar && hooks.focus_sidebar();
    case c::SetView: return set_view(ui, view_of(command.argument));
    // The next view is worked out from the current one and goes through set_view, so it is applied
    // and checked like a directly chosen view.
    case c::ViewCycle: return tab != nullptr && set_view(ui, next_view_mode_wrapping(tab->view_mode));
    case c::ToggleExpanded: return toggle_expanded_mode(focused_pane(ui), ctx, hooks.starters.child);
    case c::ToggleShowFolders: return tab != nullptr && ui::toggle_show_folders(*tab);
    case c::ToggleShowFiles: return tab != nullptr && ui::toggle_show_files(*tab);
    case c::Zoom: return step_pane_size(ui, ui.focused_pane_id, command.count);
    case c::ZoomReset: return reset_pane_size(ui, ui.focused_pane_id);
    case c::FolderPlacement:
      if (tab == nullptr) return false;
      ui::cycle_placement_forward(*tab);
      return true;
    case c::ToggleGroup: return toggle_group(ui);
    default: return false;
  }
}

}  // namespace

// Creates the item on disk, reloads the pane and puts the cursor on the new item. NoFolder means
// that nothing was tried, Failed that an error message was shown, and Created that the cursor is
// on the item, ready for a rename.
UntitledOutcome create_untitled_in_focused(UiState& ui, const ui::TabContext& ctx, bool as_folder,
                                           float list_height) {
  Tab* tab = focused_tab_if_any(ui);
  if (tab == nullptr || !shows_existing_folder(*tab)) return UntitledOutcome::NoFolder;
  // The folder is copied because the path is needed again after the reload, when the tab's own
  // string might have changed.
  const std::string folder = tab->location;
  const std::string_view base =
      i18n::tr(as_folder ? i18n::TextId::ctxmenu_untitled_folder : i18n::TextId::untitled_file);
  const auto made = ops::create_untitled_item(folder, base, as_folder);
  if (!made) {
    std::string message(i18n::tr(as_folder ? i18n::TextId::toast_new_folder_failed : i18n::TextId::toast_new_file_failed));
    message += i18n::msg_fail_why_suffix(ops::failure_reason_text(ops::failure_reason_of(made.error())));
    push_toast(ui.toasts, ToastKind::Error, std::move(message));
    return UntitledOutcome::Failed;
  }
  const std::uint32_t pane_id = ui.focused_pane_id;
  reload_pane(window_panes(ui), pane_id, ctx);
  // The tab is fetched again after the reload instead of reusing the earlier pointer, which might
  // no longer be valid.
  tab = focused_tab_if_any(ui);
  // The cursor is a full path, so the returned item name is joined to its folder. The scrolling
  // that follows depends on this cursor, so it has to be set first.
  tab->cursor = (std::filesystem::path(folder) / *made).string();
  ui::keep_cursor_visible(*tab, list_height);
  return UntitledOutcome::Created;
}

FileCommandOutcome run_file_command(UiState& ui, const ui::TabContext& ctx, store::FileCommand command,
                                    const FileCommandHooks& hooks) {
  // This comes before the command runs, so a command that leaves visual mode cannot extend the
  // selection at the end, while VisualEnter can set a new anchor.
  if (!keeps_visual(command.command)) end_visual_mode(ui);
  FileCommandOutcome outcome;
  if (const auto action = same_action(command)) {
    if (hooks.run_action) hooks.run_action(*action);
    // An action does not report what it did, so it is counted as a change in every case.
    outcome.changed = true;
  } else {
    outcome.changed = run_own_command(ui, ctx, command, hooks);
  }
  // The outcome is marked done so that the caller can tell these commands apart.
  if (returns_at_once(command.command)) {
    outcome.done = true;
    return outcome;
  }
  // Running this after the command lets the selection reach the cursor's new row. It can turn the
  // outcome to changed but never back to unchanged.
  if (extend_visual_selection(ui, ctx)) outcome.changed = true;
  return outcome;
}

}  // namespace quorin::ui
