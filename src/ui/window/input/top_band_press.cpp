/*
 * Turns a press on the window's top band into menu, panel and quick-bar changes. Quick-bar presses
 * share one path: the hit test runs with the enable word from the services, then the hit either
 * opens its bookmark in a new tab or goes to the activate service. The functions share the open
 * states kept in UiState, and a list row can only be hit while its list is still open. Service
 * callbacks may be empty; a press that hits is still taken then, but nothing is called.
 */
#include "ui/window/input/top_band_press.h"

#include <string>
#include <variant>

#include "ui/chrome/activity/activity_panel_input.h"
#include "ui/overlays/menus/small_menus.h"
#include "ui/chrome/quickbar/quick_bar_hit.h"
#include "ui/window/drag/quick_bar_item_drag.h"
#include "ui/chrome/quickbar/quick_bar_layout.h"
#include "ui/chrome/quickbar/quick_bar_style.h"
#include "ui/chrome/topband/top_band.h"

namespace quorin::ui {

namespace {

// With no service set, the hit test gets a word with no bit set.
std::uint64_t enable_word(const TopBandPressServices& s) { return s.quick_bar_enable ? s.quick_bar_enable() : 0; }

// The bookmark a hit names: an item or overflow row of a bookmark, or a
// bookmark row of the drop-down.
std::optional<std::string> hit_bookmark_path(const QuickBar& bar, const QuickBarHit& hit) {
  // The payload of the first three kinds is an index into the bar's whole item list, even for an
  // overflow row; that of a drop-down row counts the folder's entries. Each is checked against its
  // own list, and an item that holds no bookmark gives none.
  switch (hit.kind) {
    case QuickBarHitKind::item:
    case QuickBarHitKind::disabled_item:
    case QuickBarHitKind::overflow_row:
      if (hit.payload < bar.items.size()) {
        if (const auto* bookmark = std::get_if<store::QuickBarBookmark>(&bar.items[hit.payload])) return bookmark->path;
      }
      return std::nullopt;
    case QuickBarHitKind::dropdown_row:
      if (bar.dropdown && hit.payload < bar.dropdown->entries.size()) return bar.dropdown->entries[hit.payload].path;
      return std::nullopt;
    default: return std::nullopt;
  }
}

// Control opens what the hit names in a new tab; none when it names no
// bookmark.
std::optional<bool> open_hit_in_new_tab(const QuickBar& bar, const QuickBarHit& hit, const TopBandPressServices& s) {
  const std::optional<std::string> path = hit_bookmark_path(bar, hit);
  if (!path) return std::nullopt;
  // The service gets a view of the local copy, valid only during the call.
  if (s.open_in_new_tab) s.open_in_new_tab(*path);
  return true;
}

// False both when no service is set and when the service reports no change.
bool activate_quick_bar_hit(const TopBandPressServices& s, const QuickBarHit& hit) {
  return s.quick_bar_activate && s.quick_bar_activate(hit.kind, hit.payload);
}

}  // namespace

std::optional<bool> close_missed_quick_bar_lists(UiState& ui, const TopBandGeometry& g, float x, float y) {
  QuickBar& bar = ui.quick_bar;
  if (!bar.overflow_open && !bar.dropdown) return std::nullopt;
  const QuickBarLayout layout = window_quick_bar_layout(ui, g.width);
  // A press that counts as over the quick bar must leave the lists open: press_quick_bar_list
  // gives up at once when both are closed, so closing them here would lose the row.
  if (pointer_over_quick_bar(
          QuickBarView{.bar = bar, .layout = layout, .width = g.width, .metrics = current_quick_bar_metrics()}, x, y)) {
    return std::nullopt;
  }
  close_quick_bar_popups(bar);
  return std::nullopt;
}

std::optional<bool> press_main_menu(UiState& ui, const TopBandGeometry& g, float x, float y,
                                    const TopBandPressServices& s) {
  SmallMenu& menu = ui.small_menus.main;
  const MainMenuHit hit = main_menu_hit(menu, g.row_height, x, y);
  switch (hit.kind) {
    case MainMenuHit::Kind::Button:
      menu.open = !menu.open;
      if (menu.open) {
        // It grows from nothing each time it opens.
        menu.anim = 0;
        menu.anim_velocity = 0;
      }
      return true;
    case MainMenuHit::Kind::Item:
      // Closed before the service runs, so the chosen action already finds the menu shut.
      menu.open = false;
      if (s.main_menu_item) s.main_menu_item(hit.item);
      return true;
    case MainMenuHit::Kind::Nothing: break;
  }
  // Reached only when the press hit neither the button nor a row. An open menu takes it, so
  // nothing under the pointer reacts as well.
  if (!menu.open) return std::nullopt;
  menu.open = false;
  return true;
}

std::optional<bool> press_quick_bar_list(UiState& ui, const TopBandGeometry& g, float x, float y,
                                         const TopBandPressServices& s, bool command) {
  if (!ui.quick_bar.overflow_open && !ui.quick_bar.dropdown) return std::nullopt;
  const QuickBarHit hit = quick_bar_hit_at(ui, g, x, y, enable_word(s));
  // Other hits go on, which leaves the bar's own button and items to press_quick_bar.
  if (hit.kind != QuickBarHitKind::overflow_row && hit.kind != QuickBarHitKind::dropdown_row) return std::nullopt;
  if (command) {
    // A row that names no bookmark falls through to the plain activation, even with Control held.
    // The lists close only after the path has been read from them.
    if (const auto opened = open_hit_in_new_tab(ui.quick_bar, hit, s)) {
      close_quick_bar_popups(ui.quick_bar);
      return opened;
    }
  }
  // The service's answer is not used: a press on a row counts as a change either way.
  activate_quick_bar_hit(s, hit);
  return true;
}

std::optional<bool> press_sidebar_toggle(UiState&, const TopBandGeometry& g, float x, float y,
                                         const TopBandPressServices& s) {
  if (!inside_rect(sidebar_toggle_rect(g.row_height), x, y)) return std::nullopt;
  if (s.toggle_sidebar) s.toggle_sidebar();
  return true;
}

std::optional<bool> press_activity_button(UiState& ui, const TopBandGeometry& g, float x, float y) {
  if (!inside_rect(activity_button_rect(g.width, g.row_height), x, y)) return std::nullopt;
  toggle_activity_panel(ui.activity, ui.activity_panel_open);
  return true;
}

std::optional<bool> press_quick_bar(UiState& ui, const TopBandGeometry& g, float x, float y,
                                    const TopBandPressServices& s, bool command) {
  const QuickBarHit hit = quick_bar_hit_at(ui, g, x, y, enable_word(s));
  if (command) {
    if (const auto opened = open_hit_in_new_tab(ui.quick_bar, hit, s)) return opened;
  }
  switch (hit.kind) {
    case QuickBarHitKind::overflow_button: return activate_quick_bar_hit(s, hit);
    case QuickBarHitKind::item:
      // Only an action acts on the press. A bookmark is held by press_quick_bar_item until the
      // release, and false says the press is taken with nothing changed yet.
      if (hit.payload < ui.quick_bar.items.size() && std::holds_alternative<store::Action>(ui.quick_bar.items[hit.payload])) {
        return activate_quick_bar_hit(s, hit);
      }
      press_quick_bar_item(ui, window_quick_bar_layout(ui, g.width), hit.payload, x, y);
      return false;
    case QuickBarHitKind::disabled_item: return false;
    default: return std::nullopt;
  }
}

}  // namespace quorin::ui
