/*
 * Opens, fills and closes the single `ContextMenu` state that the overlay draws and navigates.
 * Opening a file menu gathers facts about the tab and its targets first, binds them into a builder
 * and stores that in `fill_on_reply`, which runs at once with no system items or later, when
 * `take_shell_menu_reply` finds the worker's reply. Ready-made lists take the shorter path through
 * `show_menu`. Both paths clear the old items and reset the state before they set their own
 * fields, since the reset wipes the title, the folder and the callbacks.
 */
#include "ui/overlays/menus/context_menu_open.h"

#include <algorithm>
#include <functional>
#include <span>
#include <filesystem>
#include <system_error>
#include <unordered_set>

#include "fs/archives/archive_kind.h"
#include "fs/locations/location.h"
#include "fs/locations/path_utils.h"
#include "fs/locations/volume_roots.h"
#include "fs/listing/hidden_rules.h"
#include "fs/volumes/volume_device.h"
#include "store/bookmarks/shared_bookmarks.h"
#include "store/commands/shared_commands.h"
#include "store/config/path_lists.h"
#include "store/tags/shared_tags.h"
#include "ui/overlays/menus/menu_tag_rows.h"
#include "i18n/message_formatters.h"
#include "ops/archivers/find_archiver.h"
#include "text/shape_text.h"
#include "ui/overlays/menus/context_menu_system_items.h"
#include "ui/overlays/menus/file_menu_items.h"
#include "ui/overlays/menus/local_menu.h"
#include "ui/overlays/menus/menu_customize.h"
#include "ui/overlays/menus/user_command_items.h"
#include "ui/chrome/window_panes/location_title.h"
#include "ui/views/file_view/pane.h"

namespace quorin::ui {
namespace {

// Limit for shaping the title; the painter later cuts the shaped title to the panel's width.
constexpr float kTitleWidth = text::LABEL_WIDTH_LIMIT;

// Splits the text only and never asks the disk, so it also works for paths that don't exist:
// "/a/b.txt" gives "/a", a bare name gives an empty string.
std::string parent_of(std::string_view path) {
  return std::filesystem::path(path).parent_path().string();
}

// The targets the listing marks as folders, in target order; one pass over
// the entries however many targets there are.
std::vector<std::string> listed_folders(const Tab& tab, const std::vector<std::string>& targets) {
  // Holds views of the entries' paths, not copies, so the tab's entries must stay unchanged until
  // the loop below is done.
  std::unordered_set<std::string_view> folders;
  for (const fs::DirEntry& e : tab.entries) {
    if (e.is_folder) folders.insert(e.path);
  }
  std::vector<std::string> out;
  // A target that the listing doesn't hold counts as no folder, so the result can be shorter than
  // the targets.
  for (const std::string& t : targets) {
    if (folders.contains(t)) out.push_back(t);
  }
  return out;
}

// Which own items can be carried out.
struct Availability {
  // An empty function skips its check, and every item it would have judged stays.
  std::function<bool(std::string_view id)> command_available;
  std::function<bool(std::uint8_t kind)> view_setting_available;
};

// Drops the own items nothing can carry out, and submenus left empty by it.
void keep_available(std::vector<MenuItem>& items, const Availability& s) {
  // The predicate also edits what it visits: a submenu is filtered in place before its parent's
  // own fate is decided.
  std::erase_if(items, [&](MenuItem& item) {
    if (item.is_separator()) return false;
    if (item.view_option && s.view_setting_available && !s.view_setting_available(item.view_option->kind)) return true;
    if (item.submenu) {
      // Taken before the filtering, to tell a submenu emptied here from one that was empty all
      // along. The first is dropped; the second stays, as one that is filled on first opening
      // must.
      const bool had_children = !item.submenu->empty();
      keep_available(*item.submenu, s);
      clean_menu_separators(*item.submenu);
      if (had_children && item.submenu->empty()) return true;
    }
    // Items with a system action are exempt, because the check knows only the menu's own ids.
    if (item.id && !item.system_action && s.command_available && !s.command_available(*item.id)) return true;
    return false;
  });
  clean_menu_separators(items);
}

// Everything an opening resets, before the items are set.
void reset_for_opening(ContextMenu& menu, float x, float y) {
  menu.anchor_x = x;
  menu.anchor_y = y;
  menu.open_path.clear();
  menu.scroll.clear();
  menu.highlight.reset();
  menu.pointer_in_menu = false;
  text::clear_text_field(menu.search);
  menu.search_mode = false;
  menu.no_search_row = false;
  menu.loading = false;
  menu.title.reset();
  menu.shell_link.reset();  // ends the worker of the menu this one replaces
  // The old callbacks carry the facts of the earlier opening. Left in place, they could fill this
  // menu with rows for the previous target.
  menu.fill_on_reply = nullptr;
  menu.fill_submenu = nullptr;
  menu.local_row.reset();
  menu.bookmark_folder_id.reset();
  // Only a file menu acts on a folder; it sets it after this.
  menu.folder.reset();
  menu.drag = {};
  menu.row_motion.reset();
  menu.wait_clock = 0.0F;
  menu.spinner_angle = 0.0F;
  menu.wait_state = 0;
  menu.wait_value = 0.0F;
  // The window's animations spring it open from here.
  menu.open_anim = 0.0F;
  menu.open_anim_velocity = 0.0F;
  menu.open = true;
}

// Taken by value at opening, so the rows show the tab's settings as they were then, even if they
// are built later from a worker's reply.
MenuViewSnapshot view_snapshot_of(const Tab& tab) {
  return MenuViewSnapshot{.ascending = tab.sort_ascending,
                          .folder_placement = static_cast<std::uint8_t>(tab.placement),
                          .sort_key = static_cast<std::uint8_t>(tab.sort_key),
                          .group_key = static_cast<std::uint8_t>(tab.group_by)};
}

// What the stores and volumes say of the targets: their tags, whether the
// one folder is bookmarked, how its first item is hidden or shown, and
// whether it is a disk to eject.
void fill_target_facts(SelectionMenuFacts& facts, const std::vector<std::string>& targets, text::FontContext& fonts) {
  facts.tag_rows =
      store::read_tags([&](const store::TagStore& tags) { return menu_tag_rows(fonts, tags, targets); });
  // Needs at least one target. The caller's list has one, since `menu_targets_for_click` returns
  // at least the clicked path.
  const std::string& first = targets.front();
  if (facts.single_folder_on_disk) {
    // The temporary from `lock_bookmark_store` lives until the end of the statement, so the whole
    // lookup runs while it is held.
    facts.bookmarked = store::is_bookmarked(store::lock_bookmark_store()->bookmarks, first);
  }
  if (fs::is_volume_root(first)) {
    facts.hide = store::is_hidden_storage(first) ? HideOffer::unhide_storage : HideOffer::hide_storage;
    // The ejectable query comes last, so it isn't run for several targets or for "/".
    facts.eject = targets.size() == 1 && first != "/" && fs::volume_is_ejectable(first);
  } else if (fs::is_absolute_real_path(first)) {
    const std::filesystem::path path(first);
    // Only the first target is judged, against the rules of its own parent: for "/a/b.txt" the
    // rules of "/a" and the name "b.txt". When no rule hides it, `hide` keeps its default.
    if (fs::is_rule_hidden(fs::hidden_rules_for(path.parent_path().string()), path.filename().string())) {
      facts.hide = HideOffer::unhide;
    }
  }
}

// The user's commands that apply, read under the command store's lock.
std::vector<MenuItem> applying_user_commands(text::FontContext& fonts, const ops::CommandContext& context) {
  return store::read_custom_commands(
      [&](const store::CustomCommandStore& commands) { return user_command_items(fonts, commands, context); });
}

}  // namespace

std::vector<std::string> menu_targets_for_click(const Tab& tab, const std::string& clicked) {
  if (!tab.selection.contains(clicked)) return {clicked};
  const std::string folder = parent_of(clicked);
  std::vector<std::string> targets;
  for (std::size_t row = 0; row < tab.rows.size(); ++row) {
    const auto path = fs::entry_path_at_row(tab, row);
    // Rows without a path are skipped. With "/a/x", "/a/y" and "/b/z" selected, a click on "/a/x"
    // yields "/a/x" and "/a/y".
    if (path && tab.selection.contains(*path) && parent_of(*path) == folder) targets.push_back(*path);
  }
  // A selected path may have no row at the moment. It is then added last, so the result is never
  // empty and holds the clicked path.
  if (std::find(targets.begin(), targets.end(), clicked) == targets.end()) targets.push_back(clicked);
  return targets;
}

bool open_context_menu(ContextMenu& menu, const FileMenuServices& s, const Pane* pane,
                       std::optional<std::string> clicked, float x, float y) {
  // The refusals come before the menu is touched, so a failed opening leaves the menu as it was.
  if (pane == nullptr || pane->tabs.empty() || pane->active >= pane->tabs.size()) return false;
  const Tab& tab = active_tab(*pane);
  if (!fs::is_folder_tab(tab) || fs::is_trash_location(tab.location)) return false;
  // A tag location is no folder to act in: clicked items still get their menu there, but with
  // `folder` unset.
  const bool tag_location = fs::is_tag_location(tab.location);
  if (!clicked && tag_location) return false;

  clear_menu_items(menu);
  reset_for_opening(menu, x, y);
  menu.texts = shape_context_menu_texts(s.fonts);
  menu.source_pane = pane->id;
  menu.folder = tag_location ? std::nullopt : std::optional<std::string>(tab.location);
  // A 24 by 20 box around the press: a press at (100, 50) spans 88 to 112 across and 40 to 60
  // down.
  menu.anchor_rect = MenuAnchorRect{x - 12.0F, y - 10.0F, 24.0F, 20.0F};
  menu.on_selection = clicked.has_value();
  menu.item_path = clicked;
  menu.targets.clear();
  menu.open_paths.clear();

  // Both branches below end with a builder that owns its facts and a target for the worker, so the
  // code after them needn't know which menu it opens.
  std::function<std::vector<MenuItem>(std::vector<MenuItem>)> build;
  ShellMenuTarget target;
  if (clicked) {
    menu.targets = menu_targets_for_click(tab, *clicked);
    SelectionMenuFacts facts;
    facts.target_count = menu.targets.size();
    menu.open_paths = listed_folders(tab, menu.targets);
    facts.folder_count = menu.open_paths.size();
    // The folder count is tested as well, because a lone file also makes one target.
    facts.single_folder_on_disk = menu.targets.size() == 1 && facts.folder_count == 1 &&
                                  fs::is_absolute_real_path(menu.targets.front());
    // The extract items: one archive outside archive locations; a RAR file
    // names the archiver that will read it, or has none.
    const std::string& first = menu.targets.front();
    facts.rar = fs::is_rar_path(first);
    facts.extract = menu.targets.size() == 1 && facts.folder_count == 0 && !fs::is_archive_location(first) &&
                    (facts.rar || fs::is_archive_path(first));
    // The archiver is looked up only when extraction is really offered.
    if (facts.extract && facts.rar) {
      if (const auto archiver = ops::find_archiver()) {
        facts.archiver = archiver->family == ops::ArchiverFamily::unrar ? "WinRAR" : "7-Zip";
      }
    }
    // The dot is put back: "txt" becomes ".txt". Without an extension the field keeps its default.
    if (const auto ext = fs::path_extension(menu.targets.front()); ext && !ext->empty()) {
      facts.first_extension = "." + std::string(*ext);
    }
    facts.open_with_source = open_with_source_of(menu.targets);
    fill_target_facts(facts, menu.targets, s.fonts);
    facts.user_commands = applying_user_commands(
        s.fonts, ops::CommandContext{.items = menu.targets, .folder = menu.folder, .folder_count = facts.folder_count});
    const std::string title = menu.targets.size() == 1 ? location_title(menu.targets.front(), s.tabs)
                                                       : i18n::msg_ctxmenu_n_selected(menu.targets.size());
    menu.title = text::shape_ui_text(s.fonts, title, kTitleWidth);
    // The facts move into the builder, so they must be complete by here. The font context is kept
    // by address and must outlive the stored callbacks.
    build = [fonts = &s.fonts, facts = std::move(facts)](std::vector<MenuItem> system) {
      return selection_menu_items(*fonts, std::move(system), facts);
    };
    target = ShellSelection{menu.targets};
    menu.kind = MenuKind::files;
  } else {
    BackgroundMenuFacts facts;
    facts.has_folder = !tab.location.empty();
    facts.folder = tab.location;
    facts.shells = s.shells;
    facts.offer_preview_tab = s.on_info_panel;
    // An empty location still gets a background menu, but without targets, view settings, tags or
    // user commands.
    if (facts.has_folder) {
      menu.targets.push_back(tab.location);
      facts.view = view_snapshot_of(tab);
      facts.tag_rows = store::read_tags(
          [&](const store::TagStore& tags) { return menu_tag_rows(s.fonts, tags, menu.targets); });
      facts.user_commands =
          applying_user_commands(s.fonts, ops::CommandContext{.folder = tab.location, .background = true});
    }
    menu.title = text::shape_ui_text(s.fonts, location_title(tab.location, s.tabs), kTitleWidth);
    build = [fonts = &s.fonts, facts = std::move(facts)](std::vector<MenuItem> system) {
      return background_menu_items(*fonts, std::move(system), facts);
    };
    target = ShellFolder{tab.location};
    menu.kind = MenuKind::background;
  }
  // The menu's own items join the system ones in the user's order, with
  // their letters and the search hint, whenever the system items arrive.
  menu.fill_on_reply = [fonts = &s.fonts, build = std::move(build),
                        available = Availability{s.command_available, s.view_setting_available}](
                           ContextMenu& filled, std::span<const SystemItem> system) {
    std::vector<MenuItem> items = build(system_items_to_menu_items(*fonts, system));
    // Filtering comes before the entries are remembered and customised, so neither step sees a row
    // that can't be carried out.
    keep_available(items, available);
    // Read before `set_menu_items` and written back after it, so the kind holds whatever that call
    // does to it.
    const MenuKind kind = filled.kind;
    remember_menu_entries(items, kind);
    customize_menu_items(items, kind, *fonts);
    set_menu_items(filled, std::move(items));
    filled.kind = kind;
    update_search_hint(filled, *fonts);
  };
  // Copies `open_with`, because the submenu is filled after this call, when `s` may be gone.
  menu.fill_submenu = [fonts = &s.fonts, open_with = s.open_with](ContextMenu& m, std::span<const std::size_t> path) {
    return fill_open_with_submenu(m, path, *fonts, open_with);
  };
  if (s.start_system_items) menu.shell_link = s.start_system_items(std::move(target));
  // The reset left the link empty, so a missing start function ends up here just like one that
  // returned nothing.
  if (menu.shell_link) {
    menu.loading = true;
  } else {
    // Without a worker the menu offers its own items and waits for nothing.
    menu.fill_on_reply(menu, {});
  }
  return true;
}

bool take_shell_menu_reply(ContextMenu& menu) {
  // A closed menu, or one opened through `show_menu`, fails this test, so no stale reply can fill
  // it.
  if (!menu.open || !menu.loading || !menu.shell_link || !menu.fill_on_reply) return false;
  std::optional<ShellMenuReply> reply = menu.shell_link->try_take_reply();
  // No reply yet leaves the menu loading, and the caller can ask again. A reply with an empty list
  // still counts as one.
  if (!reply) return false;
  menu.fill_on_reply(menu, reply->items);
  return true;
}

// Sets no targets; a caller whose items act on paths, or on none, has to settle that itself, after
// this call.
void show_menu(ContextMenu& menu, std::vector<MenuItem> items, float x, float y) {
  clear_menu_items(menu);
  reset_for_opening(menu, x, y);
  menu.on_selection = false;
  menu.anchor_rect.reset();
  set_menu_items(menu, std::move(items));
}

void show_bookmark_folder_menu(ContextMenu& menu, text::FontContext& fonts, std::string_view folder_name,
                               std::uint32_t folder_id, float x, float y) {
  show_menu(menu, bookmark_folder_menu_items(fonts, folder_name), x, y);
  menu.targets.clear();
  menu.open_paths.clear();
  menu.item_path.reset();
  // Must follow `show_menu`, whose reset would clear the id again.
  menu.bookmark_folder_id = folder_id;
}

void close_context_menu(ContextMenu& menu) {
  // The title, the texts and the opening spring are left alone, because painting still reads them
  // while the menu fades.
  menu.open = false;
  menu.loading = false;
  menu.shell_link.reset();  // the worker ends once it has served what was sent
  menu.pointer_in_menu = false;
  menu.targets.clear();
  menu.open_paths.clear();
  menu.anchor_rect.reset();
  menu.item_path.reset();
  menu.source_pane.reset();
  menu.local_row.reset();
  menu.bookmark_folder_id.reset();
  menu.pressed_item.reset();
  menu.drag = {};
  menu.row_motion.reset();
  // The items stay so that the closing spring fades them out; the next
  // opening replaces them.
}

bool close_menu_if_open(ContextMenu& menu) {
  if (!menu.open) return false;
  close_context_menu(menu);
  return true;
}

}  // namespace quorin::ui
