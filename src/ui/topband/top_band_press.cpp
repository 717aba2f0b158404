/*
 * Answers presses and hovers on the top band: main menu, sidebar toggle, activity button and quick
 * bar with its lists. Each press function tests its own area and returns nullopt when the press is
 * not its own, so a caller can try them in turn; a held value, even false, means the press landed
 * there. Actions go out through the optional callbacks in TopBandPressServices, and a missing one
 * is skipped.
 */
#include "ui/topband/top_band_press.h"

#include "ui/menus/small_menus.h"
#include "ui/quickbar/quick_bar_hit.h"
#include "ui/quickbar/quick_bar_layout.h"
#include "ui/quickbar/quick_bar_style.h"
#include "ui/topband/top_band.h"

namespace quorin::ui {

namespace {

// The sidebar takes no room at the window's left yet.
constexpr float kSidebarWidth = 0.0F;

// Without the callback the word is 0.
std::uint64_t enable_word(const TopBandPressServices& s) { return s.quick_bar_enable ? s.quick_bar_enable() : 0; }

// Lays the strip out anew from the current metrics, so presses and hovers are tested against the
// same geometry.
QuickBarHit hit_at(const UiState& ui, const TopBandGeometry& g, float x, float y, std::uint64_t enable) {
  const QuickBarMetrics m = current_quick_bar_metrics();
  const QuickBarLayout layout = layout_item_strip(ui.quick_bar, g.width, kSidebarWidth, m);
  return quick_bar_hit(QuickBarView{.bar = ui.quick_bar, .layout = layout, .width = g.width, .metrics = m}, x, y,
                       enable);
}

bool activate(const TopBandPressServices& s, const QuickBarHit& hit) {
  return s.quick_bar_activate && s.quick_bar_activate(hit.kind, hit.payload);
}

}  // namespace

// Closes the overflow list and drop-down when the press misses the quick bar. It returns nullopt
// even then, so the same press can still act on whatever lies under it.
std::optional<bool> close_missed_quick_bar_lists(UiState& ui, const TopBandGeometry& g, float x, float y) {
  QuickBar& bar = ui.quick_bar;
  if (!bar.overflow_open && !bar.dropdown) return std::nullopt;
  const QuickBarMetrics m = current_quick_bar_metrics();
  const QuickBarLayout layout = layout_item_strip(bar, g.width, kSidebarWidth, m);
  if (pointer_over_quick_bar(QuickBarView{.bar = bar, .layout = layout, .width = g.width, .metrics = m}, x, y)) {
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
        // Speed is cleared along with position, so that motion left from an earlier fade does not
        // carry into the new opening. Closing leaves both values alone.
        menu.anim_velocity = 0;
      }
      return true;
    case MainMenuHit::Kind::Item:
      // The menu closes before the callback runs, and closes even when there is no callback.
      menu.open = false;
      if (s.main_menu_item) s.main_menu_item(hit.item);
      return true;
    case MainMenuHit::Kind::Nothing: break;
  }
  // A press elsewhere closes an open menu and is used up by that; with the menu closed it passes
  // on.
  if (!menu.open) return std::nullopt;
  menu.open = false;
  return true;
}

std::optional<bool> press_quick_bar_list(UiState& ui, const TopBandGeometry& g, float x, float y,
                                         const TopBandPressServices& s) {
  if (!ui.quick_bar.overflow_open && !ui.quick_bar.dropdown) return std::nullopt;
  const QuickBarHit hit = hit_at(ui, g, x, y, enable_word(s));
  // Only rows of an open list count here; hits on the strip itself are left to press_quick_bar.
  if (hit.kind != QuickBarHitKind::overflow_row && hit.kind != QuickBarHitKind::dropdown_row) return std::nullopt;
  // The result is ignored: a press on a row counts as handled whether or not the action did
  // anything.
  activate(s, hit);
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
  ui.activity_panel_open = !ui.activity_panel_open;
  return true;
}

std::optional<bool> press_quick_bar(UiState& ui, const TopBandGeometry& g, float x, float y,
                                    const TopBandPressServices& s) {
  const QuickBarHit hit = hit_at(ui, g, x, y, enable_word(s));
  switch (hit.kind) {
    case QuickBarHitKind::overflow_button:
    case QuickBarHitKind::item: return activate(s, hit);
    // A disabled item takes the press but does nothing; nullopt would let it fall through to
    // something else.
    case QuickBarHitKind::disabled_item: return false;
    default: return std::nullopt;
  }
}

// Gives each hover target its own number: 0 for none, 1 to 3 for the fixed buttons, and menu items
// from 4 up, so item 2 gives 6. The menu is tested first and wins where it covers a button.
std::uint64_t top_band_hover_key(const UiState& ui, const TopBandGeometry& g, float x, float y) {
  const MainMenuHit hit = main_menu_hit(ui.small_menus.main, g.row_height, x, y);
  if (hit.kind == MainMenuHit::Kind::Button) return 1;
  if (hit.kind == MainMenuHit::Kind::Item) return 4 + hit.item;
  if (inside_rect(sidebar_toggle_rect(g.row_height), x, y)) return 2;
  if (inside_rect(activity_button_rect(g.width, g.row_height), x, y)) return 3;
  return 0;
}

bool hover_quick_bar(UiState& ui, const TopBandGeometry& g, float x, float y, std::uint64_t enable) {
  return set_quick_bar_hover(ui.quick_bar, hit_at(ui, g, x, y, enable));
}

}  // namespace quorin::ui
