/*
 * Routes a press at the bottom of a pane through its layers in a fixed order: an open pop-up, the
 * rename bar's service, the dock-side chooser, then the toolbar. The pop-ups and the rename bar
 * answer an optional, where a value ends the press and none hands it on. One toolbar layout is
 * computed per press and shared by the hit tests here, so they agree on the geometry. Changes land
 * in the pane, its active tab or the window's state, and the window's callbacks are tested before
 * they are called.
 */
#include "ui/window/input/bar_press.h"

#include <array>
#include <utility>

#include "ui/views/file_view/view_metrics.h"
#include "fs/tabs/view_settings.h"
#include "ui/window/actions/panel_toggle_actions.h"
#include "ui/window/actions/search_mode_action.h"
#include "ui/window/actions/view_mode_actions.h"
#include "ui/chrome/nav/toolbar_layout.h"
#include "ui/chrome/nav/view_popup_layout.h"
#include "ui/chrome/window_panes/pane_view_changes.h"
#include "ui/views/file_view/tab_view_settings.h"

namespace quorin::ui {

namespace {

// The old open flag is the answer, so closing a list that was already closed reports no change.
bool close_list(ToolbarMenu& menu) {
  menu.highlighted = kNoMenuRow;
  return std::exchange(menu.open, false);
}

// The zoom kind a view's size levels set: 0 gallery, 1 columns, 2 list.
std::size_t zoom_kind(fs::ViewMode mode) {
  switch (mode) {
    case fs::ViewMode::Gallery: return 0;
    case fs::ViewMode::Columns: return 1;
    // Icons would land here too, so press_view_menu_entry handles that mode before it asks for a
    // kind.
    default: return 2;
  }
}

// The mode is read once at the start, so the slider and the step buttons work from the view shown
// before the press. Only the Settings entry closes the menu here.
bool press_view_menu_entry(const BarPress& p, const ViewPopupHit& hit) {
  const fs::ViewMode mode = active_tab(p.pane).view_mode;
  const std::uint32_t pane_id = p.pane.id;
  switch (hit.element) {
    case ViewPopupElement::ViewSwitch:
      return set_pane_view_mode(p.ui, pane_id, {.mode = static_cast<fs::ViewMode>(hit.value), .icon_level = std::nullopt, .zoom_percent = std::nullopt});
    case ViewPopupElement::Slider: {
      const std::vector<std::uint16_t> levels = ui::size_levels_for_view(mode);
      // The hit value is an index into this view's levels: with five levels, 0 to 4 are accepted
      // and 5 changes nothing.
      if (hit.value >= levels.size()) return false;
      // Icons store the level's index, other views the level itself: a hit on 2 passes 2 here but
      // levels[2] below.
      if (mode == fs::ViewMode::Icons) {
        return set_pane_view_mode(p.ui, pane_id, {.mode = mode, .icon_level = static_cast<std::uint32_t>(hit.value), .zoom_percent = std::nullopt});
      }
      return set_pane_size_level(p.ui, pane_id, zoom_kind(mode), levels[hit.value]);
    }
    case ViewPopupElement::Minus:
    case ViewPopupElement::Plus: {
      const auto next = step_view_mode(mode, hit.element == ViewPopupElement::Minus ? -1 : 1);
      // At the end of the steps the press is still taken but reports no change.
      if (!next || *next == mode) return false;
      return set_pane_view_mode(p.ui, pane_id, {.mode = *next, .icon_level = std::nullopt, .zoom_percent = std::nullopt});
    }
    case ViewPopupElement::Settings:
      close_view_menu(p.pane);
      if (p.services.open_palette) p.services.open_palette(PalettePage::ViewSettings, pane_id);
      return true;
    case ViewPopupElement::Inside:
    case ViewPopupElement::Outside: break;
  }
  return false;
}

// Ties a list to the pane member holding its state and to the button that opens it, so one loop
// can serve all three lists.
struct PressListPopup {
  ToolbarPopup popup;
  ToolbarMenu Pane::*menu;
  ToolbarElement opener;
};
// In the order the presses test them, after the view menu.
constexpr std::array<PressListPopup, 3> kPressListPopups = {{
    {ToolbarPopup::Group, &Pane::group_menu, ToolbarElement::Group},
    {ToolbarPopup::Layout, &Pane::variant_menu, ToolbarElement::Layout},
    {ToolbarPopup::Sort, &Pane::sort_menu, ToolbarElement::Sort},
}};

// The row's value is cast straight to the stored type, so the popup's item numbers must match the
// enum values.
void press_list_entry(Pane& pane, ToolbarPopup popup, int value) {
  switch (popup) {
    case ToolbarPopup::Group: choose_group_by(pane, static_cast<fs::GroupBy>(value)); break;
    case ToolbarPopup::Layout: choose_view_variant(pane, static_cast<std::uint8_t>(value)); break;
    case ToolbarPopup::Sort: sort_pane_by(pane, static_cast<fs::SortKey>(value)); break;
  }
}

std::optional<bool> press_on_popups(const BarPress& p, const ToolbarLayout& layout) {
  Pane& pane = p.pane;
  if (pane.view_options.open) {
    const ViewPopupHit hit = view_popup_hit(layout, active_tab(pane).view_mode, p.x, p.y);
    // The menu is open here, so this answers true and the press ends: pressing the View button
    // again closes the menu instead of reopening it.
    if (hit.element == ViewPopupElement::Outside) return close_view_menu(pane);
    return press_view_menu_entry(p, hit);
  }
  for (const PressListPopup& list : kPressListPopups) {
    ToolbarMenu& menu = pane.*list.menu;
    if (!menu.open) continue;
    const int item = toolbar_popup_item_at(layout, list.popup, p.x, p.y);
    if (item >= 0) {
      press_list_entry(pane, list.popup, item);
      return true;
    }
    // -1 takes the press without a change and leaves the list open; other negative values go on to
    // the tests below.
    if (item == -1) return false;
    // The list's own button goes on to act on the toolbar.
    if (toolbar_hit(layout, p.x, p.y).element == list.opener) return std::nullopt;
    close_list(menu);
    return true;
  }
  return std::nullopt;
}

// The dock sides in the chooser's order (bottom, top, left, right) as the
// tab stores them (left 0, right 1, top 2, bottom 3).
constexpr std::array<std::uint8_t, 4> kDockSideOfButton = {3, 2, 0, 1};

bool open_view_menu(Pane& pane) {
  pane.view_options.open = true;
  pane.view_options.hot = kNoPopoverElement;
  // A press on View with a list open only closes that list in press_on_popups, so just the
  // leftover highlights need clearing here.
  for (ToolbarMenu* menu : {&pane.group_menu, &pane.variant_menu, &pane.sort_menu}) menu->highlighted = kNoMenuRow;
  return true;
}

bool press_toolbar_element(const BarPress& p, const ToolbarHit& hit) {
  Pane& pane = p.pane;
  Tab& tab = active_tab(pane);
  switch (hit.element) {
    case ToolbarElement::FilterBox:
      // While the rename bar is open on this pane, the filter cannot take the keyboard from it.
      if (p.services.rename_bar_open && p.services.rename_bar_open(pane.id)) return false;
      set_filter_focus_pane(p.ui, true, pane.id);
      // The click is passed on in window coordinates, unlike the pane-local ones used for the hit
      // tests, and only after the focus has moved.
      if (p.services.filter_field_click) p.services.filter_field_click(p.window_x, p.window_y);
      return true;
    case ToolbarElement::FilterMode:
      return switch_search_mode(p.ui, p.ctx, hit.sub == 0 ? fs::SearchMode::Wildcard : fs::SearchMode::Regex);
    case ToolbarElement::ExpandAll: return p.services.toggle_expand_all && p.services.toggle_expand_all();
    case ToolbarElement::FolderChip: return ui::set_show_folders(tab, !tab.show_folders);
    case ToolbarElement::FileChip: return ui::set_show_files(tab, !tab.show_files);
    case ToolbarElement::HiddenChip:
      if (p.services.open_palette) p.services.open_palette(PalettePage::HideRules, pane.id);
      return true;
    case ToolbarElement::Placement: ui::cycle_placement_forward(tab); return true;
    case ToolbarElement::Sort: fs::toggle_sort_order(tab); return true;
    case ToolbarElement::Group: toggle_grouping(pane); return true;
    case ToolbarElement::Layout: toggle_view_variant(pane); return true;
    case ToolbarElement::View: return open_view_menu(pane);
    case ToolbarElement::DetailsPanel: return toggle_preview_panel(p.ui, pane.id);
    case ToolbarElement::Background:
    case ToolbarElement::Outside: break;
  }
  return false;
}

}  // namespace

bool close_view_menu(Pane& pane) {
  pane.view_options.hot = kNoPopoverElement;
  return std::exchange(pane.view_options.open, false);
}

std::optional<bool> press_on_footer(const BarPress& p) {
  Pane& pane = p.pane;
  const ToolbarLayout layout = pane_toolbar_layout(pane, p.width, p.height);
  // This tests whether there is an answer, not whether it is true: a contained false also ends the
  // press.
  if (const auto taken = press_on_popups(p, layout)) return taken;

  if (p.services.rename_bar_press) {
    const RenameBarPress press{.pane_id = pane.id,
                               .x = p.x,
                               .y = p.y,
                               .pane_width = p.width,
                               .pane_height = p.height,
                               .toolbar_reveal = pane.toolbar_reveal};
    if (const auto taken = p.services.rename_bar_press(press)) return taken;
  }

  const std::uint8_t dock = dock_button_at(layout, pane.dock_chooser_reveal, p.x, p.y);
  if (dock != kNoDockSide) {
    set_filter_focus_pane(p.ui, false, 0);
    // The chooser's button number is translated to the stored side: button 1 (top) is stored as 2.
    active_tab(pane).preview_side = kDockSideOfButton[dock];
    return true;
  }
  const ToolbarHit hit = toolbar_hit(layout, p.x, p.y);
  // Leaves before the filter focus is touched, so a press outside the toolbar does not drop it
  // here.
  if (hit.element == ToolbarElement::Outside) return std::nullopt;
  bool changed = false;
  if (hit.element != ToolbarElement::FilterBox && filter_focus_pane(p.ui)) {
    set_filter_focus_pane(p.ui, false, 0);
    changed = true;
  }
  // The element must stay on the left of the or: with the operands swapped, a dropped filter focus
  // would skip the button's action.
  return press_toolbar_element(p, hit) || changed;
}

}  // namespace quorin::ui
