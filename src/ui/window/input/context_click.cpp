#include "ui/window/input/context_click.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <variant>

#include "fs/locations/location.h"
#include "fs/locations/volume_roots.h"
#include "ui/views/terminal/terminal_run.h"
#include "i18n/message_formatters.h"
#include "i18n/text_lookup.h"
#include "store/bookmarks/bookmark_store.h"
#include "store/bookmarks/shared_bookmarks.h"
#include "store/commands/shared_commands.h"
#include "ui/chrome/window_panes/location_title.h"
#include "ui/chrome/quickbar/quick_bar_rebuild.h"
#include "ui/overlays/menus/context_click_menus.h"
#include "ui/overlays/menus/context_menu_layout.h"
#include "ui/overlays/menus/context_menu_nav.h"
#include "ui/overlays/menus/context_menu_open.h"
#include "ui/overlays/menus/local_menu.h"
#include "ui/overlays/picker/folder_picker_geometry.h"
#include "ui/views/details/column_chooser.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/window/actions/bookmark_overlays.h"
#include "ui/window/actions/folder_picker_actions.h"
#include "ui/window/actions/text_menu_actions.h"
#include "ui/window/actions/window_terminal.h"
#include "ui/window/context_menu/context_menu_dispatch.h"
#include "ui/window/context_menu/context_menu_input.h"
#include "ui/window/context_menu/context_menu_target.h"
#include "ui/window/geometry/context_click_target.h"
#include "ui/window/text_routing/input_method.h"
#include "ui/window/input/sidebar_press.h"
#include "ui/window/geometry/pane_geometry.h"

namespace quorin::ui {
namespace {

namespace cc = context_click;

struct Opener {
  const WindowContext& w;
  float x = 0, y = 0;

  // Shows the items whose actions can run here; false when nothing is left
  // that acts (only the title).
  bool show(std::vector<MenuItem> items) {
    keep_menu_items(items, menu_command_available);
    const bool any = std::any_of(items.begin(), items.end(), [](const MenuItem& m) {
      return !m.is_separator() && (m.id || m.column != kNoMenuColumn);
    });
    if (!any) return false;
    ContextMenu& menu = w.ui.context_menu;
    show_menu(menu, std::move(items), x, y);
    w.ui.menu_tab_index.reset();
    w.ui.menu_quick_bar_item.reset();
    menu.texts = shape_context_menu_texts(w.fonts);
    return true;
  }

  // A local menu of the kind with the items that can run here.
  bool show_local(std::string_view title, std::vector<std::string> paths, const LocalMenuKind& kind,
                  LocalMenuFacts facts, std::optional<MenuAnchorRect> anchor) {
    ContextMenu& menu = w.ui.context_menu;
    if (!show_local_menu(menu, w.fonts, title, std::move(paths), kind, std::move(facts), anchor, x, y,
                             menu_command_available)) {
      return false;
    }
    w.ui.menu_tab_index.reset();
    w.ui.menu_quick_bar_item.reset();
    menu.texts = shape_context_menu_texts(w.fonts);
    return true;
  }

  bool show_path_menu(const std::string& path, LocalMenu kind, const Rect& r) {
    return show_local(location_title(path, w.tabs), {path}, LocalMenuKind{.kind = kind},
                      local_path_facts(w.fonts, path),
                      MenuAnchorRect{.x = r.x, .y = r.y, .width = r.width, .height = r.height});
  }

  bool operator()(const cc::Blocked&) const { return false; }
  bool operator()(const cc::Nothing&) const { return false; }

  // A favourite gets the menu of a bookmark, dropping from its cell.
  bool operator()(const cc::QuickBarPath& target) {
    const auto* bookmark = std::get_if<store::QuickBarBookmark>(&w.ui.quick_bar.items[target.cell]);
    if (bookmark == nullptr) return false;
    return show_path_menu(bookmark->path, LocalMenu::bookmark_row, target.rect);
  }

  // A sidebar row or a breadcrumb part: a bookmark's or a folder's menu,
  // dropping from it.
  bool operator()(const cc::PathMenu& target) {
    return show_path_menu(target.path, target.menu, target.rect);
  }

  // A hit of the sidebar filter: opening its folder or the folder holding
  // it, in place or in a new tab; the menu keeps the hit to open.
  bool operator()(const cc::FilterHit& target) {
    return show_local(location_title(target.path, w.tabs), {target.path},
                      LocalMenuKind{
                          .kind = LocalMenu::found_item, .flag = target.is_folder, .row = target.index},
                      local_path_facts(w.fonts, target.path), std::nullopt);
  }

  // The folder picker's entry menu (Rename acts on the entry) and its
  // folder's menu (New Folder only in a folder on disk).
  bool show_picker_entry(const std::string& path) {
    const std::string name = std::filesystem::path(path).filename().string();
    return show_local(name.empty() ? path : name, {path}, LocalMenuKind{.kind = LocalMenu::picker_row}, {},
                      std::nullopt);
  }
  bool show_picker_folder() {
    if (!w.ui.picker || w.ui.picker->pane.tabs.empty()) return false;
    const std::string folder = active_tab(w.ui.picker->pane).location;
    std::error_code ec;
    const bool on_disk = fs::is_absolute_real_path(folder) && std::filesystem::is_directory(folder, ec);
    return show_local(location_title(folder, w.tabs), {folder},
                      LocalMenuKind{.kind = LocalMenu::picker_blank, .flag = on_disk}, {}, std::nullopt);
  }

  bool operator()(const cc::QuickBarFolder& target) {
    const std::string title = bookmark_folder_title(store::copy_bookmark_store().folders, target.folder_id);
    show_bookmark_folder_menu(w.ui.context_menu, w.fonts, title, target.folder_id, x, y);
    w.ui.menu_tab_index.reset();
    w.ui.menu_quick_bar_item.reset();
    w.ui.context_menu.texts = shape_context_menu_texts(w.fonts);
    return true;
  }

  // The blank strip of a pane group's tabs: new tabs for the group, titled
  // by the group's number in the pane tree.
  bool operator()(const cc::PaneBand& target) {
    const Pane* pane = find_pane_cached(w.ui, target.pane_id);
    if (pane == nullptr) return false;
    std::vector<std::uint32_t> ids;
    collect_pane_ids(w.ui.pane_root, ids);
    const auto at = std::find(ids.begin(), ids.end(), target.pane_id);
    const std::uint64_t number = static_cast<std::uint64_t>(at - ids.begin()) + 1;
    const bool has_file_tab = std::any_of(pane->tabs.begin(), pane->tabs.end(), [](const Tab& t) {
      return !t.terminal && !t.preview;
    });
    w.ui.focused_pane_id = target.pane_id;
    if (!show_local(i18n::msg_tip_pane_badge(number), {},
                    LocalMenuKind{.kind = LocalMenu::pane_group_blank, .flag = has_file_tab},
                    LocalMenuFacts{.shells = offered_shell_names()}, std::nullopt)) {
      return false;
    }
    w.ui.context_menu.source_pane = target.pane_id;
    return true;
  }
  bool operator()(const cc::Terminal& target) {
    w.ui.focused_pane_id = target.pane_id;
    WindowTerminalServices services(w.tabs);
    const bool has_selection = terminal_copy_text(w.ui, services).has_value();
    if (!show(terminal_menu_items(w.fonts, has_selection))) return false;
    w.ui.context_menu.source_pane = target.pane_id;
    return true;
  }

  bool operator()(const cc::QuickBarBand&) {
    if (!show(quick_bar_menu_items(w.fonts))) return false;
    w.ui.context_menu.item_path.reset();
    return true;
  }

  bool operator()(const cc::QuickBarItem& target) {
    const QuickBar& bar = w.ui.quick_bar;
    const std::vector<store::CustomCommand> commands =
        store::read_custom_commands([](const store::CustomCommandStore& s) { return s.commands; });
    const std::string label = quick_bar_item_label(bar.items[target.index], commands, {});
    if (!show(quick_bar_item_menu_items(w.fonts, label))) return false;
    w.ui.context_menu.item_path.reset();
    w.ui.menu_quick_bar_item = target.index;
    return true;
  }

  bool operator()(const cc::Tab& target) {
    const Pane* pane = find_pane_cached(w.ui, target.pane_id);
    if (pane == nullptr) return false;
    const std::span<const Tab> tabs = tab_strip_tabs(*pane);
    if (target.index >= tabs.size()) return false;
    const Tab& tab = tabs[target.index];
    TabMenuFacts facts{.title = tab.display_name, .index = target.index, .count = tabs.size()};
    if (tab.terminal) {
      facts.kind = TabMenuKind::terminal;
      facts.shells = offered_shell_names();
    } else if (fs::is_sidebar_section_location(tab.location)) {
      facts.kind = TabMenuKind::sidebar_section;
    } else {
      facts.bookmarked = store::is_bookmarked(store::copy_bookmark_store().bookmarks, tab.location);
    }
    if (!show(tab_menu_items(w.fonts, facts))) return false;
    w.ui.context_menu.source_pane = target.pane_id;
    w.ui.menu_tab_index = target.index;
    return true;
  }

  bool operator()(const cc::ColumnChooser& target) {
    w.ui.focused_pane_id = target.pane_id;
    const std::vector<ColumnChooserItem> columns =
        column_menu_items(w.ui.window_columns, w.ui.pane_root, target.pane_id);
    if (!show(column_chooser_menu_items(w.fonts, columns))) return false;
    w.ui.context_menu.source_pane = target.pane_id;
    // Typing does nothing in the chooser: it has no search row.
    w.ui.context_menu.no_search_row = true;
    return true;
  }

  bool operator()(const cc::BookmarkButton& target) {
    toggle_pane_bookmarks_popup(w.ui, w.fonts, target.pane_id, target.rect);
    sync_ime_allowed(w);
    return false;  // no menu opened
  }

  // The text or cells of a preview: their own small menu. A docked panel
  // pressed off its text and cells offers the body's menu instead.
  bool operator()(const cc::Preview& target) {
    if (open_preview_text_menu(w.ui, w.fonts, window_pane_layout(w), target.pane_id, x, y)) return false;
    const Pane* pane = find_pane_cached(w.ui, target.pane_id);
    if (pane == nullptr || pane->tabs.empty() || active_tab(*pane).preview) return false;
    return (*this)(cc::Body{target.pane_id});
  }

  bool operator()(const cc::Body& target) {
    w.ui.focused_pane_id = target.pane_id;
    // The breadcrumb segments' local menus wait for the local menus of
    // paths; the body's rows and blank area have theirs.
    open_context_menu_at(w, x, y);
    return w.ui.context_menu.open;
  }
};

// An open menu takes a press on one of its panels; a press outside closes
// it and goes on to what lies beneath. True when the menu took the press.
bool press_on_open_menu(const WindowContext& w, float x, float y, bool& changed) {
  ContextMenu& menu = w.ui.context_menu;
  if (!menu.open) return false;
  const auto [width, height] = logical_window_size(w);
  if (hit_test_menu(menu, width, height, x, y).kind != MenuHit::Kind::Outside) return true;
  close_context_menu(menu);
  sync_ime_allowed(w);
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
  UiState& ui = opener.w.ui;
  const auto [w, h] = logical_window_size(opener.w);
  const FolderPickerHit hit =
      folder_picker_hit(ui.folder_picker, static_cast<float>(w), static_cast<float>(h), x, y);
  switch (hit.kind) {
    case FolderPickerHitKind::Outside: close_folder_picker(ui); return false;
    case FolderPickerHitKind::RailRow: {
      const RailRow& row = ui.folder_picker.rail[hit.row];
      if (row.path && picker_entry(*row.path)) return opener.show_picker_entry(*row.path);
      return opener.show_picker_folder();
    }
    case FolderPickerHitKind::View: {
      const std::optional<FileMenuTarget> target = file_menu_target_at(opener.w, x, y);
      if (target && target->clicked && picker_entry(*target->clicked)) {
        return opener.show_picker_entry(*target->clicked);
      }
      return opener.show_picker_folder();
    }
    case FolderPickerHitKind::Inside: {
      const FolderPickerLayout l =
          folder_picker_layout(ui.folder_picker, static_cast<float>(w), static_cast<float>(h));
      const bool on_rail =
          x >= l.list.x && x < l.list.x + l.list.width && y >= l.list.y && y < l.list.y + l.list.height;
      return on_rail && opener.show_picker_folder();
    }
    default: return false;
  }
}

}  // namespace

bool context_menu_button_press(const WindowContext& w, const TopBandGeometry& top_band) {
  const auto x = static_cast<float>(w.ui.pointer_x);
  const auto y = static_cast<float>(w.ui.pointer_y);
  w.ui.pointer.delayed_folder_press.reset();
  bool changed = false;
  if (press_on_open_menu(w, x, y, changed)) return changed;
  // The open text menu keeps a press inside it; outside it closes and the
  // press goes on.
  if (TextMenu& text_menu = w.ui.small_menus.text_area; text_menu.open) {
    const auto [width, height] = logical_window_size(w);
    if (text_menu_hit(text_menu, width, height, x, y).kind != SmallMenuHit::Kind::Outside) return true;
    close_text_menu(text_menu);
    text_menu.anim = 0;
  }

  if (!w.ui.folder_picker.open) {
    const auto [width, height] = logical_window_size(w);
    if (open_sidebar_row_popup(w.ui, w.tabs, w.fonts, static_cast<float>(width), static_cast<float>(height), x, y)) {
      return true;
    }
  }
  Opener opener{.w = w, .x = x, .y = y};
  const bool opened =
      w.ui.folder_picker.open
          ? picker_context_click(opener, x, y)
          : std::visit(opener, context_click_target(w.ui, window_pane_area(w), top_band, x, y));
  if (opened) {
    const auto [width, height] = logical_window_size(w);
    menu_pointer_moved(w.ui.context_menu, MenuViewport{.width = width, .height = height}, x, y);
    sync_ime_allowed(w);
  }
  // Whatever opened or not, the hover and the pointer's surroundings are
  // drawn anew.
  return true;
}

}  // namespace quorin::ui
