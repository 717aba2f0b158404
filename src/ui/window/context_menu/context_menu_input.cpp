/*
 * Routes presses, releases, moves and keys to the one menu kept in w.ui.context_menu, and opens
 * that menu for a point or for the focused entry. Presses, releases and keys yield a MenuAction
 * that goes to run_menu_action, which may close the menu, so the press and key handlers look at
 * menu.open again afterwards to bring the input method state up to date. File menus open through
 * open_for, which tries the Trash menus before the ordinary ones; the tag menu fills and shows a
 * local menu itself. The key handler does not test whether a menu is open, so its caller must.
 */
#include "ui/window/context_menu/context_menu_input.h"

#include <optional>

#include "fs/listing/program_icon_table.h"
#include "fs/locations/location.h"
#include "platform/desktop/desktop_apps.h"
#include "store/tags/shared_tags.h"
#include "ui/chrome/window_panes/location_title.h"
#include "ui/overlays/menus/context_menu_nav.h"
#include "ui/overlays/menus/context_menu_open.h"
#include "ui/overlays/menus/local_menu.h"
#include "ui/overlays/menus/menu_tag_rows.h"
#include "ui/overlays/menus/shell_menu_worker.h"
#include "ui/views/info_panel/info_panel_rects.h"
#include "ui/window/actions/window_terminal.h"
#include "ui/window/context_menu/context_menu_dispatch.h"
#include "ui/window/context_menu/context_menu_target.h"
#include "ui/window/text_routing/input_method.h"
#include "ui/window/text_routing/text_field_click.h"
#include "ui/window/text_routing/window_text_input.h"
#include "ui/window/geometry/pane_geometry.h"

namespace quorin::ui {
namespace {

constexpr int kPrimaryButton = 0;

MenuViewport viewport_of(const WindowContext& w) {
  const auto [width, height] = logical_window_size(w);
  return MenuViewport{.width = width, .height = height};
}

std::optional<fs::IconKey> program_menu_icon(const std::string& icon) { return fs::program_icon_key(icon); }

// The Trash view has its own menus: Restore and Delete permanently for its
// items, Empty Trash for its blank area.
bool open_trash_menu(const WindowContext& w, const FileMenuTarget& target, float x, float y) {
  // A false result tells open_for to go on to the ordinary file menu, so it covers a pane that is
  // gone or has no tabs, any location but the Trash, and a menu that could not be shown.
  const Pane* pane = find_pane_cached(w.ui, target.pane_id);
  if (pane == nullptr || pane->tabs.empty()) return false;
  const Tab& tab = active_tab(*pane);
  if (!fs::is_trash_location(tab.location)) return false;
  std::vector<std::string> paths;
  // Starts as the blank-area menu, with the flag telling whether the Trash lists nothing; a
  // clicked row switches the kind below and supplies the paths.
  LocalMenuKind kind{.kind = LocalMenu::trash_blank, .flag = tab.entries.empty(), .row = std::nullopt};
  if (target.clicked) {
    paths = menu_targets_for_click(tab, *target.clicked);
    kind.kind = LocalMenu::trash_items;
  }
  if (!show_local_menu(w.ui.context_menu, w.fonts, location_title(tab.location, w.tabs), std::move(paths), kind, {},
                       std::nullopt, x, y)) {
    return false;
  }
  // Restore and Empty Trash find their pane through this id once the menu has closed. Without it
  // Empty Trash would return with nothing asked, and Restore would not reload the list.
  w.ui.context_menu.source_pane = target.pane_id;
  return true;
}

// A press on the docked info panel of a file view (never in a preview tab).
bool on_info_panel(const WindowContext& w, std::uint32_t pane_id, float x, float y) {
  const Pane* pane = find_pane_cached(w.ui, pane_id);
  if (pane == nullptr || pane->tabs.empty() || active_tab(*pane).preview) return false;
  const std::optional<Rect> panel = info_panel_rect_in_window(*pane, window_pane_layout(w));
  return panel && holds_point(*panel, x, y);
}

// The start callback copies the wake handle instead of capturing w, so the worker can call it
// after this function has returned. Both the handle and the function it holds may be empty, hence
// the double test.
void open_for(const WindowContext& w, const FileMenuTarget& target, float x, float y) {
  auto start = [wake = w.ui.wake](ShellMenuTarget menu_target) {
    return start_shell_menu(std::move(menu_target), [wake] {
      if (wake && *wake) (*wake)();
    });
  };
  const FileMenuServices services{.fonts = w.fonts,
                                  .tabs = w.tabs,
                                  .start_system_items = std::move(start),
                                  .command_available = menu_command_available,
                                  .view_setting_available = menu_view_setting_available,
                                  .shells = offered_shell_names(),
                                  .open_with = OpenWithServices{.source = platform::system_apps_for_extension,
                                                                .choices = open_with_choices_now,
                                                                .program_icon = program_menu_icon,
                                                                .manage_available = true},
                                  .on_info_panel = !target.clicked && on_info_panel(w, target.pane_id, x, y)};
  // The order matters: the ordinary menu is tried only when the Trash menu did not open. If
  // neither opens, nothing is redrawn.
  if (open_trash_menu(w, target, x, y) ||
      open_context_menu(w.ui.context_menu, services, find_pane_cached(w.ui, target.pane_id), target.clicked, x, y)) {
    sync_ime_allowed(w);
    w.host.repaint();
  }
}

}  // namespace

bool context_menu_pointer_press(const WindowContext& w, float x, float y, int button) {
  ContextMenu& menu = w.ui.context_menu;
  if (!menu.open) return false;
  if (button != kPrimaryButton) {
    // Any other button closes the menu; it opens again where a secondary
    // click asks for it.
    close_context_menu(menu);
    sync_ime_allowed(w);
    w.host.repaint();
    return true;
  }
  // Tested before the general press handling, so that a press in the search row goes to the text
  // field and yields no menu action.
  if (menu_search_row_hit(menu, viewport_of(w), x, y)) {
    WindowTextInput input(w.ui, w.fonts, w.tabs);
    text_field_click(input.routing(), TextFocusKind::MenuSearch, window_pane_area(w), x, y);
    w.host.repaint();
    return true;
  }
  const MenuAction action = menu_pointer_pressed(menu, viewport_of(w), x, y);
  if (run_menu_action(w, action)) w.host.repaint();
  if (!menu.open) sync_ime_allowed(w);
  return true;
}

bool context_menu_pointer_release(const WindowContext& w, float x, float y) {
  ContextMenu& menu = w.ui.context_menu;
  if (!menu.open) return false;
  // Read before the release is handled, because that call gets the menu to change and may end the
  // drag.
  const bool dropped_row = menu.drag.dragging;
  const std::optional<MenuAction> action = menu_pointer_released(menu, viewport_of(w), x, y);
  // A dropped row is highlighted in its new place.
  if (dropped_row) w.host.repaint();
  return action && run_menu_action(w, *action);
}

void context_menu_key(const WindowContext& w, const platform::KeyInput& key) {
  ContextMenu& menu = w.ui.context_menu;
  const MenuKeyOutcome outcome = menu_key(menu, key, w.ui.keyboard.modifiers, viewport_of(w));
  bool changed = outcome.changed;
  // The search field gets the same key and modifiers the menu saw. Its result is or-ed in, so a
  // change the menu already reported is kept.
  if (outcome.to_search_field) {
    WindowTextInput input(w.ui, w.fonts, w.tabs);
    const TextFocusKind kind = text_focus_kind(w.ui, input.routing().owners);
    changed |= edit_text_input(input.routing(), kind, key, w.ui.keyboard.modifiers, system_pasteboard());
  }
  // Run on its own line, not inside the repaint test, where a true changed could short-circuit and
  // skip the action.
  const bool ran = run_menu_action(w, outcome.action);
  if (!menu.open) sync_ime_allowed(w);
  if (ran || changed) w.host.repaint();
}

void context_menu_pointer_moved(const WindowContext& w, float x, float y) {
  if (menu_pointer_moved(w.ui.context_menu, viewport_of(w), x, y)) w.host.repaint();
}

void open_context_menu_at(const WindowContext& w, float x, float y) {
  // Where no file menu applies, a secondary click still dismisses a menu left open.
  const std::optional<FileMenuTarget> target = file_menu_target_at(w, x, y);
  if (!target) {
    if (close_menu_if_open(w.ui.context_menu)) w.host.repaint();
    return;
  }
  open_for(w, *target, x, y);
}

void open_context_menu_at_cursor(const WindowContext& w) {
  if (const auto at = cursor_menu_target(w)) open_for(w, at->target, at->x, at->y);
}

bool open_tag_menu_at_cursor(const WindowContext& w) {
  const Pane& pane = focused_pane_ro(w.ui);
  if (pane.tabs.empty()) return false;
  const Tab& tab = active_tab(pane);
  if (!tab.cursor || tab.preview || tab.terminal || fs::is_welcome_location(tab.location) ||
      fs::is_archive_location(tab.location)) {
    return false;
  }
  const std::optional<CursorMenuTarget> at = cursor_menu_target(w);
  if (!at) return false;
  float x = at->x;
  float y = at->y + 2.0F;
  // No clicked row means the target is the blank area, so the point is taken from the pane
  // instead. A pane at x 200, y 50 that is 1000 wide and 600 high gives 500, 230.
  if (!at->target.clicked) {
    for (const PaneRect& r : window_pane_layout(w).rects) {
      if (r.pane_id != pane.id) continue;
      x = r.rect.x + 0.3F * r.rect.width;
      y = r.rect.y + 0.3F * r.rect.height;
    }
  }
  // Taken from the tab's cursor and not from the target's clicked row, which is empty in the
  // fallback above; the tags apply to the focused entry either way.
  std::vector<std::string> targets = menu_targets_for_click(tab, *tab.cursor);
  // The title and the tag rows both read the targets, so they are built before the list is moved
  // into the menu.
  const std::string title = tag_menu_title(targets, w.tabs);
  LocalMenuFacts facts{.tag_rows = store::read_tags(
                           [&](const store::TagStore& tags) { return menu_tag_rows(w.fonts, tags, targets); })};
  if (!show_local_menu(w.ui.context_menu, w.fonts, title, std::move(targets), LocalMenuKind{.kind = LocalMenu::tags},
                       std::move(facts), std::nullopt, x, y)) {
    return false;
  }
  w.ui.context_menu.texts = shape_context_menu_texts(w.fonts);
  w.ui.context_menu.source_pane = pane.id;
  sync_ime_allowed(w);
  w.host.repaint();
  return true;
}

}  // namespace quorin::ui
