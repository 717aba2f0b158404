#include "app/actions/context_menu_input.h"

#include <optional>

#include "app/actions/context_menu_dispatch.h"
#include "app/actions/window_terminal.h"
#include "app/actions/context_menu_target.h"
#include "app/events/text_input.h"
#include "fs/listing/program_icon_table.h"
#include "platform/desktop/desktop_apps.h"
#include "ui/overlays/menus/context_menu_nav.h"
#include "ui/overlays/menus/context_menu_open.h"
#include "ui/overlays/menus/local_menu.h"
#include "ui/overlays/menus/menu_tag_rows.h"
#include "app/actions/pane_geometry.h"
#include "store/tags/shared_tags.h"
#include "ui/chrome/panes/location_title.h"
#include "fs/locations/location.h"
#include "ui/overlays/menus/shell_menu_worker.h"
#include "ui/window/input/text_field_click.h"

namespace quorin::app {
namespace {

constexpr int kPrimaryButton = 0;

ui::MenuViewport viewport_of(const AppWindow& window) {
  const auto [w, h] = logical_window_size(window);
  return ui::MenuViewport{.width = w, .height = h};
}

std::optional<fs::IconKey> program_menu_icon(const std::string& icon) { return fs::program_icon_key(icon); }

// The Trash view has its own menus: Restore and Delete permanently for its
// items, Empty Trash for its blank area.
bool open_trash_menu(App& app, AppWindow& window, const FileMenuTarget& target, float x, float y) {
  const ui::Pane* pane = ui::find_pane_cached(window.ui, target.pane_id);
  if (pane == nullptr || pane->tabs.empty()) return false;
  const fs::FileTab& tab = ui::active_tab(*pane);
  if (!fs::is_trash_location(tab.location)) return false;
  std::vector<std::string> paths;
  ui::LocalMenuKind kind{.kind = ui::LocalMenu::trash_blank, .flag = tab.entries.empty(), .row = std::nullopt};
  if (target.clicked) {
    paths = ui::menu_targets_for_click(tab, *target.clicked);
    kind.kind = ui::LocalMenu::trash_items;
  }
  if (!ui::show_local_menu(window.ui.context_menu, app.fonts, ui::location_title(tab.location, app.tab_context),
                           std::move(paths), kind, {},
                           std::nullopt, x, y)) {
    return false;
  }
  window.ui.context_menu.source_pane = target.pane_id;
  return true;
}

void open_for(App& app, AppWindow& window, const FileMenuTarget& target, float x, float y) {
  auto start = [wake = window.ui.wake](ui::ShellMenuTarget menu_target) {
    return ui::start_shell_menu(std::move(menu_target), [wake] {
      if (wake && *wake) (*wake)();
    });
  };
  const ui::FileMenuServices services{.fonts = app.fonts,
                                      .tabs = app.tab_context,
                                      .start_system_items = std::move(start),
                                      .command_available = menu_command_available,
                                      .view_setting_available = menu_view_setting_available,
                                      .shells = offered_shell_names(),
                                      // The settings page that manages the pins comes later.
                                      .open_with = ui::OpenWithServices{.source = platform::system_apps_for_extension,
                                                                        .choices = ui::open_with_choices_now,
                                                                        .program_icon = program_menu_icon,
                                                                        .manage_available = false}};
  if (open_trash_menu(app, window, target, x, y) ||
      ui::open_context_menu(window.ui.context_menu, services, ui::find_pane_cached(window.ui, target.pane_id), target.clicked, x, y)) {
    sync_ime_allowed(app, window);
    window.window->request_redraw();
  }
}

}  // namespace

bool context_menu_pointer_press(App& app, AppWindow& window, float x, float y, int button) {
  ui::ContextMenu& menu = window.ui.context_menu;
  if (!menu.open) return false;
  if (button != kPrimaryButton) {
    // Any other button closes the menu; it opens again where a secondary
    // click asks for it.
    ui::close_context_menu(menu);
    sync_ime_allowed(app, window);
    window.window->request_redraw();
    return true;
  }
  if (ui::menu_search_row_hit(menu, viewport_of(window), x, y)) {
    WindowTextInput input(app, window);
    ui::text_field_click(input.routing(), ui::TextFocusKind::MenuSearch, window_pane_area(window), x, y);
    window.window->request_redraw();
    return true;
  }
  const ui::MenuAction action = ui::menu_pointer_pressed(menu, viewport_of(window), x, y);
  if (run_menu_action(app, window, action)) window.window->request_redraw();
  if (!menu.open) sync_ime_allowed(app, window);
  return true;
}

bool context_menu_pointer_release(App& app, AppWindow& window, float x, float y) {
  ui::ContextMenu& menu = window.ui.context_menu;
  if (!menu.open) return false;
  const bool dropped_row = menu.drag.dragging;
  const std::optional<ui::MenuAction> action = ui::menu_pointer_released(menu, viewport_of(window), x, y);
  // A dropped row is highlighted in its new place.
  if (dropped_row) window.window->request_redraw();
  return action && run_menu_action(app, window, *action);
}

void context_menu_key(App& app, AppWindow& window, const platform::KeyInput& key) {
  ui::ContextMenu& menu = window.ui.context_menu;
  const ui::MenuKeyOutcome outcome = ui::menu_key(menu, key, window.ui.keyboard.modifiers, viewport_of(window));
  bool changed = outcome.changed;
  if (outcome.to_search_field) {
    WindowTextInput input(app, window);
    const ui::TextFocusKind kind = ui::text_focus_kind(window.ui, input.routing().owners);
    changed |= ui::edit_text_input(input.routing(), kind, key, window.ui.keyboard.modifiers, system_pasteboard());
  }
  const bool ran = run_menu_action(app, window, outcome.action);
  if (!menu.open) sync_ime_allowed(app, window);
  if (ran || changed) window.window->request_redraw();
}

void context_menu_pointer_moved(App& /*app*/, AppWindow& window, float x, float y) {
  if (ui::menu_pointer_moved(window.ui.context_menu, viewport_of(window), x, y)) window.window->request_redraw();
}

void open_context_menu_at(App& app, AppWindow& window, float x, float y) {
  const std::optional<FileMenuTarget> target = file_menu_target_at(window, x, y);
  if (!target) {
    if (ui::close_menu_if_open(window.ui.context_menu)) window.window->request_redraw();
    return;
  }
  open_for(app, window, *target, x, y);
}

void open_context_menu_at_cursor(App& app, AppWindow& window) {
  if (const auto at = cursor_menu_target(window)) open_for(app, window, at->target, at->x, at->y);
}

bool open_tag_menu_at_cursor(App& app, AppWindow& window) {
  const ui::Pane& pane = ui::focused_pane_ro(window.ui);
  if (pane.tabs.empty()) return false;
  const fs::FileTab& tab = ui::active_tab(pane);
  if (!tab.cursor || tab.preview || tab.terminal || fs::is_welcome_location(tab.location) ||
      fs::is_archive_location(tab.location)) {
    return false;
  }
  const std::optional<CursorMenuTarget> at = cursor_menu_target(window);
  if (!at) return false;
  float x = at->x;
  float y = at->y + 2.0F;
  if (!at->target.clicked) {
    const auto [w, h] = logical_window_size(window);
    for (const ui::PaneRect& r : layout_at_size(window.ui, static_cast<float>(w), static_cast<float>(h)).rects) {
      if (r.pane_id != pane.id) continue;
      x = r.rect.x + 0.3F * r.rect.width;
      y = r.rect.y + 0.3F * r.rect.height;
    }
  }
  std::vector<std::string> targets = ui::menu_targets_for_click(tab, *tab.cursor);
  const std::string title = ui::tag_menu_title(targets, app.tab_context);
  ui::LocalMenuFacts facts{.tag_rows = store::read_tags(
                               [&](const store::TagStore& tags) { return ui::menu_tag_rows(app.fonts, tags, targets); })};
  if (!ui::show_local_menu(window.ui.context_menu, app.fonts, title, std::move(targets),
                           ui::LocalMenuKind{.kind = ui::LocalMenu::tags}, std::move(facts), std::nullopt, x, y)) {
    return false;
  }
  window.ui.context_menu.texts = ui::shape_context_menu_texts(app.fonts);
  window.ui.context_menu.source_pane = pane.id;
  sync_ime_allowed(app, window);
  window.window->request_redraw();
  return true;
}

}  // namespace quorin::app
