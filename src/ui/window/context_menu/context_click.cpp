#include "app/actions/context_click.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <variant>

#include "app/actions/context_menu_dispatch.h"
#include "app/actions/context_menu_input.h"
#include "app/actions/context_menu_target.h"
#include "app/actions/window_terminal.h"
#include "fs/tabs/terminal_run.h"
#include "app/events/text_input.h"
#include "fs/locations/location.h"
#include "fs/locations/volume_roots.h"
#include "store/bookmarks/bookmark_store.h"
#include "store/bookmarks/shared_bookmarks.h"
#include "store/commands/shared_commands.h"
#include "ui/window/actions/bookmark_overlays.h"
#include "ui/views/details/column_chooser.h"
#include "ui/window/input/context_click_target.h"
#include "ui/overlays/menus/context_click_menus.h"
#include "ui/overlays/menus/context_menu_layout.h"
#include "ui/overlays/menus/context_menu_nav.h"
#include "ui/overlays/menus/context_menu_open.h"
#include "ui/overlays/menus/local_menu.h"
#include "ui/chrome/panes/location_title.h"
#include "ui/views/panes/pane_tree.h"
#include "i18n/message_formatters.h"
#include "i18n/text_lookup.h"
#include "ui/views/panes/pane.h"
#include "ui/window/actions/folder_picker_actions.h"
#include "ui/overlays/picker/folder_picker_geometry.h"
#include "ui/chrome/quickbar/quick_bar_rebuild.h"

namespace quorin::app {
namespace {

namespace cc = ui::context_click;

struct Opener {
  App& app;
  AppWindow& window;
  float x = 0, y = 0;

  // Shows the items whose actions can run here; false when nothing is left
  // that acts (only the title).
  bool show(std::vector<ui::MenuItem> items) {
    ui::keep_menu_items(items, menu_command_available);
    const bool any = std::any_of(items.begin(), items.end(), [](const ui::MenuItem& m) {
      return !m.is_separator() && (m.id || m.column != ui::kNoMenuColumn);
    });
    if (!any) return false;
    ui::ContextMenu& menu = window.ui.context_menu;
    ui::show_menu(menu, std::move(items), x, y);
    window.menu_tab_index.reset();
    window.menu_quick_bar_item.reset();
    menu.texts = ui::shape_context_menu_texts(app.fonts);
    return true;
  }

  // A local menu of the kind with the items that can run here.
  bool show_local(std::string_view title, std::vector<std::string> paths, const ui::LocalMenuKind& kind,
                  ui::LocalMenuFacts facts, std::optional<ui::MenuAnchorRect> anchor) {
    ui::ContextMenu& menu = window.ui.context_menu;
    if (!ui::show_local_menu(menu, app.fonts, title, std::move(paths), kind, std::move(facts), anchor, x, y,
                             menu_command_available)) {
      return false;
    }
    window.menu_tab_index.reset();
    window.menu_quick_bar_item.reset();
    menu.texts = ui::shape_context_menu_texts(app.fonts);
    return true;
  }

  bool show_path_menu(const std::string& path, ui::LocalMenu kind, const ui::Rect& r) {
    return show_local(ui::location_title(path, app.tab_context), {path}, ui::LocalMenuKind{.kind = kind},
                      ui::local_path_facts(app.fonts, path),
                      ui::MenuAnchorRect{.x = r.x, .y = r.y, .width = r.width, .height = r.height});
  }

  bool operator()(const cc::Blocked&) const { return false; }
  bool operator()(const cc::Nothing&) const { return false; }

  // A favourite gets the menu of a bookmark, dropping from its cell.
  bool operator()(const cc::QuickBarPath& target) {
    const auto* bookmark = std::get_if<store::QuickBarBookmark>(&window.ui.quick_bar.items[target.cell]);
    if (bookmark == nullptr) return false;
    return show_path_menu(bookmark->path, ui::LocalMenu::bookmark_row, target.rect);
  }

  // A sidebar row or a breadcrumb part: a bookmark's or a folder's menu,
  // dropping from it.
  bool operator()(const cc::PathMenu& target) {
    return show_path_menu(target.path, target.menu, target.rect);
  }

  // A hit of the sidebar filter: opening its folder or the folder holding
  // it, in place or in a new tab; the menu keeps the hit to open.
  bool operator()(const cc::FilterHit& target) {
    return show_local(ui::location_title(target.path, app.tab_context), {target.path},
                      ui::LocalMenuKind{
                          .kind = ui::LocalMenu::found_item, .flag = target.is_folder, .row = target.index},
                      ui::local_path_facts(app.fonts, target.path), std::nullopt);
  }

  // The folder picker's entry menu (Rename acts on the entry) and its
  // folder's menu (New Folder only in a folder on disk).
  bool show_picker_entry(const std::string& path) {
    const std::string name = std::filesystem::path(path).filename().string();
    return show_local(name.empty() ? path : name, {path}, ui::LocalMenuKind{.kind = ui::LocalMenu::picker_row}, {},
                      std::nullopt);
  }
  bool show_picker_folder() {
    if (!window.ui.picker || window.ui.picker->pane.tabs.empty()) return false;
    const std::string folder = ui::active_tab(window.ui.picker->pane).location;
    std::error_code ec;
    const bool on_disk = fs::is_absolute_real_path(folder) && std::filesystem::is_directory(folder, ec);
    return show_local(ui::location_title(folder, app.tab_context), {folder},
                      ui::LocalMenuKind{.kind = ui::LocalMenu::picker_blank, .flag = on_disk}, {}, std::nullopt);
  }

  bool operator()(const cc::QuickBarFolder& target) {
    const std::string title = ui::bookmark_folder_title(store::copy_bookmark_store().folders, target.folder_id);
    ui::show_bookmark_folder_menu(window.ui.context_menu, app.fonts, title, target.folder_id, x, y);
    window.menu_tab_index.reset();
    window.menu_quick_bar_item.reset();
    window.ui.context_menu.texts = ui::shape_context_menu_texts(app.fonts);
    return true;
  }

  // The blank strip of a pane group's tabs: new tabs for the group, titled
  // by the group's number in the pane tree.
  bool operator()(const cc::PaneBand& target) {
    const ui::Pane* pane = ui::find_pane_cached(window.ui, target.pane_id);
    if (pane == nullptr) return false;
    std::vector<std::uint32_t> ids;
    ui::collect_pane_ids(window.ui.pane_root, ids);
    const auto at = std::find(ids.begin(), ids.end(), target.pane_id);
    const std::uint64_t number = static_cast<std::uint64_t>(at - ids.begin()) + 1;
    const bool has_file_tab = std::any_of(pane->tabs.begin(), pane->tabs.end(), [](const fs::FileTab& t) {
      return !t.terminal && !t.preview;
    });
    window.ui.focused_pane_id = target.pane_id;
    if (!show_local(i18n::msg_tip_pane_badge(number), {},
                    ui::LocalMenuKind{.kind = ui::LocalMenu::pane_group_blank, .flag = has_file_tab},
                    ui::LocalMenuFacts{.shells = offered_shell_names()}, std::nullopt)) {
      return false;
    }
    window.ui.context_menu.source_pane = target.pane_id;
    return true;
  }
  bool operator()(const cc::Terminal& target) {
    window.ui.focused_pane_id = target.pane_id;
    WindowTerminalServices services(app);
    const bool has_selection = ui::terminal_copy_text(window.ui, services).has_value();
    if (!show(ui::terminal_menu_items(app.fonts, has_selection))) return false;
    window.ui.context_menu.source_pane = target.pane_id;
    return true;
  }

  bool operator()(const cc::QuickBarBand&) {
    if (!show(ui::quick_bar_menu_items(app.fonts))) return false;
    window.ui.context_menu.item_path.reset();
    return true;
  }

  bool operator()(const cc::QuickBarItem& target) {
    const ui::QuickBar& bar = window.ui.quick_bar;
    const std::vector<store::CustomCommand> commands =
        store::read_custom_commands([](const store::CustomCommandStore& s) { return s.commands; });
    const std::string label = ui::quick_bar_item_label(bar.items[target.index], commands, {});
    if (!show(ui::quick_bar_item_menu_items(app.fonts, label))) return false;
    window.ui.context_menu.item_path.reset();
    window.menu_quick_bar_item = target.index;
    return true;
  }

  bool operator()(const cc::Tab& target) {
    const ui::Pane* pane = ui::find_pane_cached(window.ui, target.pane_id);
    if (pane == nullptr) return false;
    const std::span<const fs::FileTab> tabs = ui::tab_strip_tabs(*pane);
    if (target.index >= tabs.size()) return false;
    const fs::FileTab& tab = tabs[target.index];
    ui::TabMenuFacts facts{.title = tab.display_name, .index = target.index, .count = tabs.size()};
    if (tab.terminal) {
      facts.kind = ui::TabMenuKind::terminal;
      facts.shells = offered_shell_names();
    } else if (fs::is_sidebar_section_location(tab.location)) {
      facts.kind = ui::TabMenuKind::sidebar_section;
    } else {
      facts.bookmarked = store::is_bookmarked(store::copy_bookmark_store().bookmarks, tab.location);
    }
    if (!show(ui::tab_menu_items(app.fonts, facts))) return false;
    window.ui.context_menu.source_pane = target.pane_id;
    window.menu_tab_index = target.index;
    return true;
  }

  bool operator()(const cc::ColumnChooser& target) {
    window.ui.focused_pane_id = target.pane_id;
    const std::vector<ui::ColumnChooserItem> columns =
        ui::column_menu_items(window.ui.window_columns, window.ui.pane_root, target.pane_id);
    if (!show(ui::column_chooser_menu_items(app.fonts, columns))) return false;
    window.ui.context_menu.source_pane = target.pane_id;
    // Typing does nothing in the chooser: it has no search row.
    window.ui.context_menu.no_search_row = true;
    return true;
  }

  bool operator()(const cc::BookmarkButton& target) {
    ui::toggle_pane_bookmarks_popup(window.ui, app.fonts, target.pane_id, target.rect);
    sync_ime_allowed(app, window);
    return false;  // no menu opened
  }

  bool operator()(const cc::Body& target) {
    window.ui.focused_pane_id = target.pane_id;
    // The breadcrumb segments' local menus wait for the local menus of
    // paths; the body's rows and blank area have theirs.
    open_context_menu_at(app, window, x, y);
    return window.ui.context_menu.open;
  }
};

// An open menu takes a press on one of its panels; a press outside closes
// it and goes on to what lies beneath. True when the menu took the press.
bool press_on_open_menu(App& app, AppWindow& window, float x, float y, bool& changed) {
  ui::ContextMenu& menu = window.ui.context_menu;
  if (!menu.open) return false;
  const auto [w, h] = logical_window_size(window);
  if (ui::hit_test_menu(menu, w, h, x, y).kind != ui::MenuHit::Kind::Outside) return true;
  ui::close_context_menu(menu);
  sync_ime_allowed(app, window);
  changed = true;
  return false;
}

// An entry the picker's entry menu may act on: a real location, but no
// volume root.
bool picker_entry(const std::string& path) { return fs::is_real_location(path) && !fs::is_volume_root(path); }

// A secondary press while the folder picker is open: outside it the picker
// closes; on a rail entry or a row of its folder view the entry's menu
// opens; on the rest of the rail or the view the menu of the folder it
// shows. True when a menu opened.
bool picker_context_click(Opener& opener, float x, float y) {
  ui::UiState& ui = opener.window.ui;
  const auto [w, h] = logical_window_size(opener.window);
  const ui::FolderPickerHit hit =
      ui::folder_picker_hit(ui.folder_picker, static_cast<float>(w), static_cast<float>(h), x, y);
  switch (hit.kind) {
    case ui::FolderPickerHitKind::Outside: ui::close_folder_picker(ui); return false;
    case ui::FolderPickerHitKind::RailRow: {
      const ui::RailRow& row = ui.folder_picker.rail[hit.row];
      if (row.path && picker_entry(*row.path)) return opener.show_picker_entry(*row.path);
      return opener.show_picker_folder();
    }
    case ui::FolderPickerHitKind::View: {
      const std::optional<FileMenuTarget> target = file_menu_target_at(opener.window, x, y);
      if (target && target->clicked && picker_entry(*target->clicked)) {
        return opener.show_picker_entry(*target->clicked);
      }
      return opener.show_picker_folder();
    }
    case ui::FolderPickerHitKind::Inside: {
      const ui::FolderPickerLayout l = ui::folder_picker_layout(ui.folder_picker, static_cast<float>(w),
                                                                 static_cast<float>(h));
      const bool on_rail =
          x >= l.list.x && x < l.list.x + l.list.width && y >= l.list.y && y < l.list.y + l.list.height;
      return on_rail && opener.show_picker_folder();
    }
    default: return false;
  }
}

}  // namespace

bool context_click(App& app, AppWindow& window, const ui::TopBandGeometry& top_band) {
  const auto x = static_cast<float>(window.ui.pointer_x);
  const auto y = static_cast<float>(window.ui.pointer_y);
  window.ui.pointer.delayed_folder_press.reset();
  bool changed = false;
  if (press_on_open_menu(app, window, x, y, changed)) return changed;
  // The copy menu of text and sheet previews joins here once previews
  // offer it.

  Opener opener{.app = app, .window = window, .x = x, .y = y};
  const bool opened =
      window.ui.folder_picker.open
          ? picker_context_click(opener, x, y)
          : std::visit(opener, ui::context_click_target(window.ui, window_pane_area(window), top_band, x, y));
  if (opened) {
    const auto [w, h] = logical_window_size(window);
    ui::menu_pointer_moved(window.ui.context_menu, ui::MenuViewport{.width = w, .height = h}, x, y);
    sync_ime_allowed(app, window);
  }
  // Whatever opened or not, the hover and the pointer's surroundings are
  // drawn anew.
  return true;
}

void refresh_open_column_chooser(AppWindow& window) {
  ui::ContextMenu& menu = window.ui.context_menu;
  if (!menu.open || !menu.source_pane) return;
  ui::refresh_column_items(menu.items,
                           ui::column_menu_items(window.ui.window_columns, window.ui.pane_root, *menu.source_pane));
}

}  // namespace quorin::app
