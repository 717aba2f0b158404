/*
 * Builds and opens the fixed menus of special rows and blank areas. Facts about the paths come
 * first, from local_path_facts when there is one path; local_menu_items turns them and the kind
 * into rows; show_local_menu filters these, opens the menu and then stores on it the paths and the
 * row its actions work on. The facts are taken by value and used up, as tag rows and the eject
 * item are moved into the result. The remaining functions pick the kind for a sidebar row, make
 * titles and build the separate bookmark folder menu.
 */
#include "ui/overlays/menus/local_menu.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <utility>

#include "fs/locations/location.h"
#include "fs/locations/volume_roots.h"
#include "fs/volumes/volume_device.h"
#include "store/bookmarks/shared_bookmarks.h"
#include "store/config/path_lists.h"
#include "store/tags/shared_tags.h"
#include "ui/overlays/menus/menu_tag_rows.h"
#include "ui/chrome/window_panes/location_title.h"
#include "i18n/placeholders.h"
#include "i18n/plural.h"
#include "i18n/text_lookup.h"
#include "ui/overlays/menus/context_click_menus.h"
#include "ui/overlays/menus/context_menu_open.h"
#include "ui/overlays/menus/file_menu_items.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {
namespace {

using i18n::TextId;

MenuItem local_item(text::FontContext& fonts, TextId text, std::string_view id, bool enabled = true) {
  return push_menu_item(fonts, i18n::tr(text), id, enabled);
}

// Without a path only the two Open rows are added, because every later row depends on the first
// path or on facts about it.
void folder_row(text::FontContext& fonts, std::vector<MenuItem>& l, const std::vector<std::string>& paths,
                LocalMenuFacts& facts) {
  l.push_back(local_item(fonts, TextId::ctxmenu_open, "local_open"));
  l.push_back(local_item(fonts, TextId::ctxmenu_open_in_new_tab, "open_in_new_tab"));
  if (paths.empty()) return;
  if (fs::is_absolute_real_path(paths.front())) {
    // Adding and editing share one id and differ only in the text, so whatever handles the id has
    // to find out for itself whether a bookmark exists.
    l.push_back(local_item(fonts, facts.bookmarked ? TextId::ctxmenu_bookmark_edit : TextId::ctxmenu_bookmark_add,
                     "local_bookmark"));
  }
  // The optional has three states: unset means no storage root and no row, true offers Unhide,
  // false offers Hide.
  if (facts.storage_hidden) {
    l.push_back(*facts.storage_hidden ? local_item(fonts, TextId::ctxmenu_unhide, "unhide_storage")
                                      : local_item(fonts, TextId::ctxmenu_hide, "hide_storage"));
  }
  // The item is moved out of the caller's facts, so facts.eject must not be read after this.
  if (facts.eject) l.push_back(std::move(*facts.eject));
}

void found_item(text::FontContext& fonts, std::vector<MenuItem>& l, bool is_folder) {
  if (is_folder) {
    l.push_back(local_item(fonts, TextId::ctxmenu_open_in_current_tab, "local_open_here"));
    l.push_back(local_item(fonts, TextId::ctxmenu_open_in_new_tab, "local_open_new_tab"));
  } else {
    l.push_back(local_item(fonts, TextId::ctxmenu_open, "local_open_file"));
  }
  l.push_back(local_item(fonts, TextId::ctxmenu_open_parent_here, "local_open_parent"));
  l.push_back(local_item(fonts, TextId::ctxmenu_open_parent_new_tab, "local_open_parent_new_tab"));
}

// One path that parses as a trash item location is enough to enable Restore, even when the other
// targets are not such items.
bool any_trash_item(const std::vector<std::string>& paths) {
  return std::any_of(paths.begin(), paths.end(),
                     [](const std::string& p) { return fs::parse_trash_item_location(p).has_value(); });
}

}  // namespace

// The single path is wrapped in a vector because the tag rows are made for a list of paths. The
// shells stay empty here; the caller fills them for a pane group's menu.
LocalMenuFacts local_path_facts(text::FontContext& fonts, const std::string& path) {
  const std::vector<std::string> paths{path};
  LocalMenuFacts facts{
      .tag_rows = store::read_tags([&](const store::TagStore& tags) { return menu_tag_rows(fonts, tags, paths); }),
      .bookmarked = store::is_bookmarked(store::copy_bookmark_store().bookmarks, path)};
  if (fs::is_volume_root(path)) {
    facts.storage_hidden = store::is_hidden_storage(path);
    // The root "/" is ruled out before the volume is asked, so it gets no Eject row whatever the
    // device says.
    if (path != "/" && fs::volume_is_ejectable(path)) facts.eject = local_item(fonts, TextId::ctxmenu_eject, "eject_volume");
  }
  return facts;
}

std::optional<std::vector<MenuItem>> local_menu_items(text::FontContext& fonts, std::string_view title,
                                                      const std::vector<std::string>& paths,
                                                      const LocalMenuKind& kind, LocalMenuFacts facts) {
  // This has to come before the header is added, or a tags menu without tags would open as a title
  // over nothing.
  if (kind.kind == LocalMenu::tags && facts.tag_rows.empty()) return std::nullopt;
  std::vector<MenuItem> l;
  l.push_back(new_header_item(fonts, title));
  l.push_back(menu_separator());
  switch (kind.kind) {
    // The tag rows are added after the switch, in the step shared with the kinds that end with
    // them.
    case LocalMenu::tags: break;
    case LocalMenu::folder_row: folder_row(fonts, l, paths, facts); break;
    case LocalMenu::bookmark_row:
      l.push_back(local_item(fonts, TextId::ctxmenu_open, "local_open"));
      l.push_back(local_item(fonts, TextId::ctxmenu_open_in_new_tab, "open_in_new_tab"));
      l.push_back(local_item(fonts, TextId::ctxmenu_rename, "local_bm_rename"));
      break;
    case LocalMenu::found_item: found_item(fonts, l, kind.flag); break;
    case LocalMenu::picker_row:
      l.push_back(local_item(fonts, TextId::ctxmenu_rename, "rename"));
      l.push_back(local_item(fonts, TextId::ctxmenu_delete, "picker_delete"));
      break;
    case LocalMenu::picker_blank:
      l.push_back(local_item(fonts, TextId::ctxmenu_new_folder, "picker_new_folder", kind.flag));
      l.push_back(local_item(fonts, TextId::ctxmenu_refresh, "picker_refresh"));
      break;
    case LocalMenu::trash_items:
      l.push_back(local_item(fonts, TextId::ctxmenu_trash_restore, "trash_restore", any_trash_item(paths)));
      l.push_back(local_item(fonts, TextId::ctxmenu_trash_purge, "trash_purge"));
      break;
    // In this kind alone the flag is negated: true, an empty Trash, disables the row.
    case LocalMenu::trash_blank: l.push_back(local_item(fonts, TextId::ctxmenu_trash_empty, "trash_empty", !kind.flag)); break;
    case LocalMenu::pane_group_blank: {
      MenuItem preview = local_item(fonts, TextId::ctxmenu_new_preview_tab, "new_preview_tab", kind.flag);
      // The row stays in the menu when it cannot be used, and the tooltip gives the reason.
      if (!kind.flag) preview.tooltip = std::string(i18n::tr(TextId::ctxmenu_new_preview_tab_no_files));
      l.push_back(std::move(preview));
      // No folder is passed for the blank strip, and the mode is left at its default 0, which
      // opens a new tab.
      l.push_back(new_terminal_item(fonts, i18n::tr(TextId::ctxmenu_new_terminal_tab), std::nullopt, facts.shells));
      break;
    }
  }
  const bool ends_with_tags = kind.kind == LocalMenu::folder_row || kind.kind == LocalMenu::bookmark_row ||
                              kind.kind == LocalMenu::found_item;
  if (ends_with_tags) l.push_back(local_item(fonts, TextId::ctxmenu_copy_path, "local_copy_path"));
  if (kind.kind == LocalMenu::tags || (ends_with_tags && !facts.tag_rows.empty())) {
    // A tags menu already has the header's separator above its rows, so another one here would
    // double it.
    if (kind.kind != LocalMenu::tags) l.push_back(menu_separator());
    std::move(facts.tag_rows.begin(), facts.tag_rows.end(), std::back_inserter(l));
  }
  return l;
}

bool show_local_menu(ContextMenu& menu, text::FontContext& fonts, std::string_view title,
                     std::vector<std::string> paths, const LocalMenuKind& kind, LocalMenuFacts facts,
                     std::optional<MenuAnchorRect> anchor, float x, float y,
                     bool (*available)(std::string_view id)) {
  std::optional<std::vector<MenuItem>> items = local_menu_items(fonts, title, paths, kind, std::move(facts));
  if (!items) return false;
  if (available) keep_menu_items(*items, available);
  const bool opens_paths = kind.kind == LocalMenu::folder_row || kind.kind == LocalMenu::bookmark_row;
  show_menu(menu, std::move(*items), x, y);
  // Every other kind sets none, so that a row index from an earlier menu does not stay behind for
  // the actions.
  menu.local_row = kind.kind == LocalMenu::found_item ? kind.row : std::nullopt;
  // This copy has to be made before `paths` is moved into the targets by the next statement; in
  // the other order open_paths would end up empty.
  menu.open_paths = opens_paths ? paths : std::vector<std::string>{};
  menu.targets = std::move(paths);
  menu.anchor_rect = anchor;
  // Rename acts on the remembered single item: a folder picker entry's
  // path, none for the other local menus.
  menu.item_path.reset();
  // The path is read from menu.targets because `paths` has been moved from by now.
  if (kind.kind == LocalMenu::picker_row && !menu.targets.empty()) menu.item_path = menu.targets.front();
  return true;
}

// Path and row kind are checked before the section, so a row of another kind gives none even in a
// section that has a local menu. A folder-tree child gets the folder menu because it is not a
// bookmark itself and has nothing to rename there.
std::optional<LocalMenu> sidebar_row_local_menu(SidebarSectionKind section, const SidebarRow& row) {
  if (row.path.empty() || row.row_kind != SidebarRowKind::Path) return std::nullopt;
  switch (section) {
    case SidebarSectionKind::Bookmarks:
      return row.tree_kind == TreePayloadKind::Child ? LocalMenu::folder_row : LocalMenu::bookmark_row;
    case SidebarSectionKind::Recents:
    case SidebarSectionKind::Storage:
    case SidebarSectionKind::Places: return LocalMenu::folder_row;
    default: return std::nullopt;
  }
}

std::string tag_menu_title(const std::vector<std::string>& targets, const ui::TabContext& ctx) {
  // No targets at all also take this branch, so front() below is reached only with exactly one.
  // Three targets fill the plural text with "3".
  if (targets.size() != 1) {
    return i18n::fill_placeholder(i18n::tr_plural(i18n::PluralTextId::tag_menu_title_multi, targets.size()), "n",
                                  std::to_string(targets.size()));
  }
  const std::string name = std::filesystem::path(targets.front()).filename().string();
  // A path such as "/" has no file name, which is when the location title stands in.
  return name.empty() ? location_title(targets.front(), ctx) : name;
}

// A missing folder and an unnamed one are treated alike. The name is returned as a copy, so the
// title stays valid when the folder list changes.
std::string bookmark_folder_title(const std::vector<store::BookmarkFolder>& folders, std::uint32_t folder_id) {
  const store::BookmarkFolder* folder = store::find_bookmark_folder(folders, folder_id);
  if (folder == nullptr || folder->name.empty()) return std::string(i18n::tr(TextId::bookmark_folder_untitled));
  return folder->name;
}

// The items carry ids but not the folder they are for, so the caller has to remember it for the
// action. The rename id differs from the "local_bm_rename" of a bookmark row, which keeps the two
// renames apart.
std::vector<MenuItem> bookmark_folder_menu_items(text::FontContext& fonts, std::string_view folder_name) {
  return {new_header_item(fonts, folder_name),
          menu_separator(),
          local_item(fonts, TextId::bookmark_menu_new_subfolder, "bm_new_sub"),
          local_item(fonts, TextId::bookmark_menu_rename, "bm_rename"),
          menu_separator(),
          local_item(fonts, TextId::bookmark_menu_delete, "bm_delete")};
}

}  // namespace quorin::ui
