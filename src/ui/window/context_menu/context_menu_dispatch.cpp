#include "ui/window/context_menu/context_menu_dispatch.h"

#include <array>

#include "ui/window/actions/file_job_starters.h"
#include "base/log.h"
#include "fs/locations/location.h"
#include "fs/tabs/navigation.h"
#include "fs/tabs/view_settings.h"
#include "ops/commands/command_start.h"
#include "ops/items/tag_toggle.h"
#include "ops/trash/trash_restore.h"
#include "platform/desktop/open_with_app.h"
#include "platform/desktop/open_with_default_app.h"
#include "store/settings/settings_table.h"
#include "ui/window/actions/local_open_request.h"
#include "store/quickbar/quick_bar.h"
#include "store/settings/columns_book.h"
#include "ops/volumes/eject_volume.h"
#include "platform/transfer/pasteboard.h"
#include "ui/overlays/bookmarks/bookmark_menu_actions.h"
#include "ui/window/actions/bookmark_overlays.h"
#include "ui/window/actions/run_custom_command.h"
#include "ui/views/details/column_chooser.h"
#include "ui/window/actions/archive_password_actions.h"
#include "ui/overlays/dialogs/confirm_dialog.h"
#include "ui/window/actions/confirm_dialog_steps.h"
#include "ui/window/actions/hide_pattern_actions.h"
#include "ui/overlays/menus/context_click_menus.h"
#include "ui/overlays/menus/context_menu_open.h"
#include "ui/overlays/menus/hide_rule_actions.h"
#include "ui/overlays/menus/open_with_launch.h"
#include "ui/overlays/toasts/toast.h"
#include "ui/views/file_view/pane.h"
#include "ui/window/actions/folder_picker_actions.h"
#include "ui/window/actions/pane_actions.h"
#include "ui/chrome/window_panes/pane_view_changes.h"
#include "ui/window/actions/batch_rename_window_ops.h"
#include "ui/window/actions/inline_rename_ops.h"
#include "ui/chrome/tabs/close_tabs.h"
#include "ui/chrome/tabs/open_tabs.h"
#include "ui/overlays/menus/shell_menu_types.h"
#include "ui/chrome/tabs/pane_reloads.h"
#include "ui/window/actions/preview_placement_actions.h"
#include "ui/window/actions/window_terminal.h"
#include "ui/window/context_menu/column_chooser_refresh.h"
#include "ui/window/context_menu/picker_menu_commands.h"
#include "ui/overlays/palette/pages/open_with/open_with.h"
#include "ui/window/palette_services/window_page_services.h"
#include "ui/window/palette_services/palette_openers.h"
#include "ui/window/text_routing/input_method.h"
#include "ui/views/file_view/tab_view_settings.h"

namespace quorin::ui {
namespace {

// The settings rows of the pages some menu items open.
constexpr std::uint8_t kOpenWithSettingId = 52;
constexpr std::uint8_t kQuickBarSettingId = 20;

constexpr auto kAvailableCommands = std::to_array<std::string_view>({
    "open_in_new_tab", "select_all",      "invert_selection", "tab_close",        "tab_close_others",
    "tab_close_left",  "tab_close_right", "qb_remove",        "qb_customize",        "rename",           "batch_rename",
    "delete_permanent", "hide_pattern",   "extract_here",     "extract_pkgdir",   "extract_to",
    "local_bookmark", "local_open", "local_copy_path", "local_bm_rename", "tab_bookmark", "tab_bookmark_all",
    "eject_volume", "new_preview_tab",
    // A filter hit's menu, and the folder picker's own menus.
    "local_open_here", "local_open_new_tab", "local_open_parent", "local_open_parent_new_tab", "local_open_file",
    "picker_delete", "picker_new_folder", "picker_refresh",
    // The bookmark folder menu.
    "bm_new_sub", "bm_rename", "bm_delete",
    // Terminal tabs: opening one, restarting it (with another shell), and
    // the terminal area's own menu.
    "new_terminal", "new_terminal_shell", "tab_term_restart", "tab_term_restart_with", "term_copy", "term_paste",
    "term_select_all", "term_clear",
    // Hide rules and the hidden storage list.
    "hide_only", "hide_under", "hide_global", "hide_ext", "unhide", "hide_storage", "unhide_storage"});

// What a closed menu was opened on, copied before it closes.
struct MenuTarget {
  std::vector<std::string> targets;
  std::vector<std::string> open_paths;
  std::optional<std::string> folder;
  std::optional<std::string> item_path;
  std::optional<std::uint32_t> source_pane;
  std::optional<std::size_t> tab_index;
  std::optional<std::size_t> quick_bar_item;
  std::optional<std::uint32_t> bookmark_folder;
  std::optional<std::size_t> local_row;
  bool on_selection = false;
  // Where the bookmark form or popup drops from.
  Rect anchor;
};

Rect menu_anchor(const ContextMenu& menu, const UiState& ui) {
  if (const auto& a = menu.anchor_rect) return Rect{a->x, a->y, a->width, a->height};
  return pointer_anchor_rect(static_cast<float>(ui.pointer_x), static_cast<float>(ui.pointer_y));
}

// The tab menu's bookmark items, on the pane the menu was opened from.
void run_tab_bookmark_command(const WindowContext& w, std::string_view id, const MenuTarget& t) {
  const Pane* pane = t.source_pane ? find_pane_cached(w.ui, *t.source_pane) : nullptr;
  if (pane == nullptr || !t.tab_index || *t.tab_index >= pane->tabs.size()) return;
  if (id == "tab_bookmark") {
    open_window_bookmark_form(w.ui, w.fonts, pane->tabs[*t.tab_index].location, t.anchor);
  } else {
    bookmark_all_tabs(pane->tabs);
  }
}

// Paths a local menu acts on, one a line.
std::string joined_paths(const std::vector<std::string>& paths) {
  std::string text;
  for (const std::string& p : paths) {
    if (!text.empty()) text += '\n';
    text += p;
  }
  return text;
}

// The items of the local menus of sidebar rows, quick bar favourites and
// bookmark folders; false for other ids.
bool run_local_command(const WindowContext& w, std::string_view id, const MenuTarget& t) {
  const std::string* first = t.targets.empty() ? nullptr : &t.targets.front();
  if (id == "local_open") {
    if (first) {
      open_path_in_pane(window_panes(w.ui), w.tabs, w.ui.focused_pane_id, *first, TabOpenMode::InPlace);
    }
  } else if (auto request = local_open_request_for(id, t.local_row, store::focus_new_tab_on_open())) {
    // The window opens the hit after this event.
    w.ui.pending_local_open = *request;
  } else if (id == "local_open_file") {
    if (first) platform::open_with_default_app(*first);
  } else if (id == "local_copy_path") {
    if (std::string text = joined_paths(t.targets); !text.empty()) w.ui.pending_clipboard_text = std::move(text);
  } else if (id == "local_bm_rename") {
    if (first) rename_bookmark_in_popup(w.ui.bookmarks_popup, w.ui.focused_pane_id, w.fonts, *first, t.anchor);
  } else if (id.starts_with("bm_")) {
    if (t.bookmark_folder) {
      run_bookmark_folder_action(w.ui.bookmarks_popup, w.ui.focused_pane_id, w.fonts, id, *t.bookmark_folder,
                                 t.anchor);
    }
  } else if (id == "tab_bookmark" || id == "tab_bookmark_all") {
    run_tab_bookmark_command(w, id, t);
  } else if (id == "eject_volume") {
    // The disk is let go of on a thread of its own; its activity entry
    // reports how it went.
    if (first && !ops::start_eject_volume(*first)) base::log_warn("eject: no thread could be started");
  } else {
    return false;
  }
  return true;
}

// A column of the chooser is shown or hidden, or the widths are fitted
// to the pane afresh; the chooser stays open.
void run_column_choice(UiState& ui, std::uint8_t column, std::optional<std::uint32_t> pane_id) {
  Pane* pane = pane_id ? find_pane_cached(ui, *pane_id) : nullptr;
  if (pane == nullptr || pane->tabs.empty()) return;
  if (column == kFitColumnsMenuColumn) {
    // A name column never laid out makes the next layout fit every width
    // afresh to the list.
    pane->name_column_width = 0.0F;
    return;
  }
  const std::uint8_t variant = active_tab(*pane).location.empty() ? store::kThisPcColumns : store::kFolderColumns;
  toggle_column({ui.window_columns, ui.pane_root}, variant, static_cast<store::ColumnKind>(column));
  refresh_open_column_chooser(ui);
}

// Extract Here goes into the archive's folder; Extract to Subfolder into a
// new folder beside it named after the archive.
void start_extract_of(const WindowContext& w, const std::string& archive, bool subfolder) {
  const std::filesystem::path path(archive);
  const std::filesystem::path parent = path.parent_path();
  if (parent.empty() || parent == path) return;
  ops::ExtractTarget target = subfolder ? ops::ExtractTarget::new_folder(
                                              parent, ops::extract_folder_stem(path.filename().string()))
                                        : ops::ExtractTarget::into(parent);
  start_extract(w.ui, w.fonts, archive, std::move(target));
  sync_ime_allowed(w);
}

// The terminal's own items; false for other ids.
bool run_terminal_command(const WindowContext& w, std::string_view id, const MenuTarget& t) {
  WindowTerminalServices services(w.tabs);
  if (id == "tab_term_restart") {
    if (t.source_pane) restart_terminal(w.ui, services, *t.source_pane);
  } else if (id == "term_copy") {
    copy_terminal_selection(w.ui, w.tabs);
  } else if (id == "term_paste") {
    paste_clipboard_into_terminal(w.ui, w.tabs);
  } else if (id == "term_select_all") {
    terminal_select_all(w.ui, services);
  } else if (id == "term_clear") {
    if (t.source_pane) clear_terminal(w.ui, *t.source_pane);
  } else {
    return false;
  }
  return true;
}

// A shell row of a terminal submenu: a new terminal tab in the menu's
// folder, or the tab's terminal restarted with that shell.
void run_terminal_launch(const WindowContext& w, const MenuTerminal& launch, const MenuTarget& t) {
  if (launch.mode == 0) {
    std::optional<std::string> folder = launch.working_folder;
    if (!folder) folder = t.folder;
    if (!folder) {
      const Pane& pane = focused_pane(w.ui);
      if (!pane.tabs.empty()) folder = active_tab(pane).location;
    }
    open_terminal_tab(w, folder.value_or(""), launch.shell);
  } else if (launch.mode == 1 && t.source_pane && t.tab_index) {
    WindowTerminalServices services(w.tabs);
    switch_terminal_shell(w.ui, services, *t.source_pane, *t.tab_index, offered_shell_named(launch.shell));
  }
}

bool run_command(const WindowContext& w, std::string_view id, const MenuTarget& t) {
  if (run_terminal_command(w, id, t) || run_local_command(w, id, t) || run_picker_command(w, id, t.targets)) {
    return true;
  }
  if (const auto kind = tab_close_kind(id)) {
    if (t.source_pane && t.tab_index) {
      close_tabs_by_kind(window_panes(w.ui), *t.source_pane, *t.tab_index, *kind, w.tabs);
    }
    return true;
  }
  if (id == "qb_customize") {
    open_palette_page(w.ui, w.fonts, w.tabs, SettingsPage::quick_bar, kQuickBarSettingId);
    return true;
  }
  if (id == "qb_remove") {
    // The bar is rebuilt from the store when its revision moves.
    if (t.quick_bar_item) store::remove_quickbar_item(*t.quick_bar_item);
    return true;
  }
  if (id == "open_in_new_tab") {
    open_paths_in_focused_pane(window_panes(w.ui), w.tabs, t.open_paths);
    return true;
  }
  const std::optional<std::string> first =
      t.targets.empty() ? std::nullopt : std::optional<std::string>(t.targets.front());
  if (id == "rename") {
    if (t.item_path) begin_inline_rename(w.ui, *t.item_path, w.fonts);
    return true;
  }
  if (id == "batch_rename") {
    open_batch_rename(w.ui, t.item_path, w.fonts);
    return true;
  }
  if (id == "delete_permanent") {
    confirm_delete_permanently(w.ui, t.targets,
                               [&ui = w.ui](const std::vector<std::string>& paths) { start_delete_permanently(ui, paths); });
    return true;
  }
  if (id == "extract_here" || id == "extract_pkgdir") {
    if (first) start_extract_of(w, *first, id == "extract_pkgdir");
    return true;
  }
  if (id == "local_bookmark") {
    if (first) open_window_bookmark_form(w.ui, w.fonts, *first, t.anchor);
    return true;
  }
  if (id == "extract_to") {
    // The picker opens in the archive's folder and remembers the archive
    // until its confirm.
    if (first) {
      open_folder_picker(w.ui, w.fonts, w.tabs, FolderPickerPurpose::extract,
                         std::filesystem::path(*first).parent_path().string());
      w.ui.folder_picker.extract_archive = *first;
    }
    return true;
  }
  if (id == "hide_only" || id == "hide_under" || id == "hide_global" || id == "hide_ext" || id == "unhide") {
    // Hidden items are left out when a folder is listed.
    if (run_hide_rule_action(id, t.targets)) restart_all_listings(window_panes(w.ui), w.tabs);
    return true;
  }
  if (id == "hide_storage" || id == "unhide_storage") {
    run_hidden_storage_action(id, t.targets);
    return true;
  }
  if (id == "trash_purge") {
    confirm_trash_purge(w.ui, t.targets);
    return true;
  }
  if (id == "trash_empty") {
    // Everything the Trash view lists, in list order; an empty one asks
    // nothing.
    const Pane* pane = t.source_pane ? find_pane_cached(w.ui, *t.source_pane) : nullptr;
    if (pane == nullptr || pane->tabs.empty()) return true;
    std::vector<std::string> items;
    for (const fs::DirEntry& entry : active_tab(*pane).entries) items.push_back(entry.path);
    confirm_trash_purge(w.ui, std::move(items));
    return true;
  }
  if (id == "trash_restore") {
    ops::restore_trash_items(t.targets);
    if (t.source_pane) reload_pane(window_panes(w.ui), *t.source_pane, w.tabs);
    return true;
  }
  if (id == "hide_pattern") {
    if (first) open_hide_pattern_dialog(w.ui, w.fonts, *first);
    return true;
  }
  if (id == "new_preview_tab") {
    start_preview_placement(w.ui, w.fonts, t.source_pane);
    return true;
  }
  if (id == "select_all" || id == "invert_selection") {
    const store::Action action = id == "select_all" ? store::Action::SelectAllVisible : store::Action::InvertSelection;
    run_pane_action(w.ui, w.tabs, action, CursorMoveGeometry{.page_rows = 1, .view = std::nullopt});
    return true;
  }
  // Other ids of these families name nothing to do; any other id is the
  // menu worker's.
  return id.starts_with("term_") || id.starts_with("tab_") || id.starts_with("qb_") || id.starts_with("bm_");
}

void run_view_setting(UiState& ui, std::uint8_t kind, std::uint8_t value) {
  Pane& pane = focused_pane(ui);
  if (pane.tabs.empty()) return;
  Tab& tab = active_tab(pane);
  switch (kind) {
    case 0: sort_pane_by(pane, static_cast<fs::SortKey>(value)); break;
    case 1:
      if (tab.sort_ascending != (value == 1)) fs::toggle_sort_order(tab);
      break;
    case 2:
      // The placements form a cycle; step until the chosen one is in force.
      for (int step = 0; step < 3 && static_cast<std::uint8_t>(tab.placement) != value; ++step) {
        ui::cycle_placement_forward(tab);
      }
      fs::remember_folder_view(tab);
      break;
    case 3: choose_group_by(pane, static_cast<fs::GroupBy>(value)); break;
    default: break;
  }
}

}  // namespace

bool menu_command_available(std::string_view id) {
  return std::find(kAvailableCommands.begin(), kAvailableCommands.end(), id) != kAvailableCommands.end();
}

bool menu_view_setting_available(std::uint8_t kind) { return kind <= 3; }

bool run_menu_action(const WindowContext& w, const MenuAction& action) {
  ContextMenu& menu = w.ui.context_menu;
  if (std::holds_alternative<menu_action::Nothing>(action)) return false;
  if (std::holds_alternative<menu_action::SubmenuOpened>(action)) return true;
  // Column items exist only in the column chooser, which stays open while
  // columns are shown and hidden.
  if (const auto* column = std::get_if<menu_action::Column>(&action)) {
    run_column_choice(w.ui, column->column, menu.source_pane);
    return true;
  }
  const MenuTarget target{.targets = menu.targets,
                          .open_paths = menu.open_paths,
                          .folder = menu.folder,
                          .item_path = menu.item_path,
                          .source_pane = menu.source_pane,
                          .tab_index = w.ui.menu_tab_index,
                          .quick_bar_item = w.ui.menu_quick_bar_item,
                          .bookmark_folder = menu.bookmark_folder_id,
                          .local_row = menu.local_row,
                          .on_selection = menu.on_selection,
                          .anchor = menu_anchor(menu, w.ui)};
  // A system item is the worker's to carry out: the request goes before
  // the menu lets go of the worker, which serves it before it ends.
  if (const auto* item = std::get_if<menu_action::SystemItem>(&action); item && menu.shell_link) {
    menu.shell_link->activate(item->index);
  }
  // Held past the closing so that a command only the worker knows reaches
  // it before its channel closes.
  std::optional<ShellMenuLink> link = std::move(menu.shell_link);
  menu.shell_link.reset();
  close_context_menu(menu);

  if (const auto* command = std::get_if<menu_action::Command>(&action)) {
    if (!run_command(w, command->id, target)) {
      if (link) link->command(std::string(command->id));
      reload_focused_pane(window_panes(w.ui), w.tabs);
    }
  } else if (const auto* command = std::get_if<menu_action::UserCommand>(&action)) {
    // Items of a selection, or the folder alone for its blank area.
    const ops::CommandContext context{.items = target.on_selection ? target.targets : std::vector<std::string>{},
                                      .folder = target.folder,
                                      .folder_count = target.on_selection ? target.open_paths.size() : 0,
                                      .background = !target.on_selection};
    run_custom_command(w.ui, command->id, context, ops::system_command_starter());
  } else if (const auto* view = std::get_if<menu_action::ViewSetting>(&action)) {
    run_view_setting(w.ui, view->kind, view->value);
  } else if (const auto* tag = std::get_if<menu_action::ToggleTag>(&action)) {
    ops::toggle_tag_on_paths(tag->tag_id, target.targets);
  } else if (const auto* terminal = std::get_if<menu_action::Terminal>(&action)) {
    run_terminal_launch(w, terminal->launch, target);
  } else if (const auto* open_with = std::get_if<menu_action::OpenWith>(&action)) {
    if (const auto* manage = std::get_if<open_with::Manage>(&open_with->record)) {
      open_palette_at(w.ui, w.fonts, kOpenWithSettingId);
      WindowPageServices services{w.ui, w.fonts, w.tabs};
      pages::OpenWith::open_scope(services, manage->extension);
      return true;
    }
    const OpenWithRun run = run_open_with(open_with->record, target.targets,
                                          [](const std::string& app, const std::vector<std::string>& paths) {
                                            // Not waited for: only a start that failed is known.
                                            auto started = platform::open_with_app(app, paths);
                                            if (!started) base::log_warn("open with: " + started.error());
                                            return started;
                                          });
    if (run == OpenWithRun::failed) {
      push_toast(w.ui.toasts, ToastKind::Error, open_with_failure_message(open_with->record));
    }
  }
  return true;
}

}  // namespace quorin::ui
