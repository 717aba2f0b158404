/*
 * Picks the content of the window's single tooltip each frame and applies it. choose yields
 * nothing during a drag, and otherwise asks either the window's sources or, with an overlay open,
 * the overlay's sources; the first answer wins, so the order of the calls is the priority.
 * update_tooltips passes in the key on screen, shows or hides the tooltip with the result, then
 * advances its timing. choose_tooltip runs the same choice without a shown key and without
 * touching the tooltip.
 */
#include "ui/window/tooltips/update_tooltips.h"

#include "ui/chrome/activity/activity_panel_prep.h"
#include "ui/chrome/quickbar/quick_bar_tooltip.h"
#include "ui/chrome/sidebar/sidebar_hit.h"
#include "ui/chrome/sidebar/sidebar_tooltip.h"
#include "ui/overlays/bookmarks/bookmarks_popup_tooltip.h"
#include "ui/overlays/menus/context_menu_tooltip.h"
#include "ui/overlays/palette/palette_state.h"
#include "ui/window/drag/quick_bar_item_drag.h"
#include "ui/window/tooltips/chrome_tip_text.h"
#include "ui/window/geometry/pane_geometry.h"
#include "ui/window/tooltips/badge_tip_anchor.h"
#include "ui/window/tooltips/folder_size_tooltip.h"
#include "ui/window/tooltips/item_tooltip.h"

namespace quorin::ui {

namespace {

// A row drag counts only once it has started, so a mere press on a sidebar row does not suppress
// tips. Splitter and scrollbar drags count as well.
bool dragging(const UiState& ui) {
  const Sidebar& s = *ui.sidebar;
  return capture_active(ui.pointer.capture) || (s.row_drag && s.row_drag->started) || s.tab_drag ||
         s.splitter_active || s.scrollbar_axis != ScrollbarAxis::None;
}

// A menu, dialog, popup or the settings view over the window.
bool overlay_open(const UiState& ui) {
  // The palette state can be absent, so it is tested for null before its shown flag is read.
  const PaletteState* palette = find_palette(ui.palette_state);
  const SmallMenus& menus = ui.small_menus;
  return ui.context_menu.open || menus.main.open || menus.drop_confirm.open || menus.text_area.open ||
         ui.follow_menu.open || ui.confirm_dialog.open || ui.bookmark_form.open ||
         ui.bookmarks_popup.open || ui.paste_conflict_dialog.open || ui.archive_password_dialog.open ||
         ui.hide_pattern_dialog.open || ui.layout_template_dialog.open || ui.folder_picker.open || (palette != nullptr && palette->shown);
}

std::optional<TooltipContent> registered(const UiState& ui) {
  if (!ui.top_layer.registered_tip) return std::nullopt;
  return registered_tooltip(*ui.top_layer.registered_tip);
}

// Text chosen by the hover itself goes before the label derived from the hover's kind and is used
// only if it has lines.
std::optional<TooltipContent> pane_chrome_tooltip(const UiState& ui, const PaneLayout& panes) {
  if (const auto& chosen = ui.hover.tooltip; chosen && !chosen->lines.empty()) {
    return text_tooltip(chosen->anchor, chosen->lines);
  }
  std::optional<TooltipContent> c = chrome_tip_tooltip(ui.hover.tip);
  if (!c) return c;
  // If there is a badge drop-down, the tip is anchored to its rectangle instead of the control's
  // and marked as a badge tip.
  if (const std::optional<Rect> drop_down = badge_drop_down_rect(ui, panes)) {
    c->anchor = *drop_down;
    c->badge = true;
  }
  return c;
}

// A hovered sidebar or quick bar that has no tip of its own falls through to the later sources
// instead of ending the search.
std::optional<TooltipContent> window_tooltip(const UiState& ui, float w, float h, std::optional<std::uint64_t> shown) {
  const auto x = static_cast<float>(ui.pointer_x);
  const auto y = static_cast<float>(ui.pointer_y);
  if (ui.sidebar->hover.kind != SidebarHit::Nothing) {
    if (auto c = sidebar_tooltip(sidebar_frame(*ui.sidebar, current_sidebar_metrics(), w, h), x)) return c;
  }
  if (ui.quick_bar.hover.kind != QuickBarHitKind::nothing) {
    if (auto c = quick_bar_tooltip(ui.quick_bar, window_quick_bar_layout(ui, w), x, y)) return c;
  }
  // The pane layout is computed once here, so the three pane sources below work from the same
  // rectangles.
  const PaneLayout panes = layout_pane_area(ui, w, h);
  if (auto c = item_tooltip(ui, panes, x, y, shown)) return c;
  if (auto c = pane_chrome_tooltip(ui, panes)) return c;
  // This comes after the item tip, which in the details view answers only over the name cell, so
  // the two do not compete for one cell.
  if (auto c = folder_size_tooltip(ui, panes, x, y, shown)) return c;
  return registered(ui);
}

std::optional<TooltipContent> overlay_tooltip(const UiState& ui, float w, float h) {
  const auto x = static_cast<float>(ui.pointer_x);
  const auto y = static_cast<float>(ui.pointer_y);
  if (auto c = context_menu_tooltip(ui.context_menu, static_cast<int>(w), static_cast<int>(h), x, y)) return c;
  if (auto c = bookmarks_popup_tooltip(ui.bookmarks_popup, w, h)) return c;
  // The menu's target line is a fallback, asked only after the menu's item tip and the bookmarks
  // popup have given nothing.
  if (auto c = context_menu_target_line(ui.context_menu, static_cast<int>(w), static_cast<int>(h), x, y)) return c;
  return registered(ui);
}

std::optional<TooltipContent> choose(const UiState& ui, float w, float h, std::optional<std::uint64_t> shown) {
  if (dragging(ui)) return std::nullopt;
  if (!overlay_open(ui)) return window_tooltip(ui, w, h, shown);
  return overlay_tooltip(ui, w, h);
}

}  // namespace

std::optional<TooltipContent> choose_tooltip(const UiState& ui, float window_width, float window_height) {
  // Passing no shown key makes the sources fill in their lines, so the result is complete whatever
  // is on screen.
  return choose(ui, window_width, window_height, std::nullopt);
}

bool update_tooltips(UiState& ui, float window_width, float window_height, text::FontContext& fonts, float dt) {
  Tooltip& tip = ui.top_layer.tooltip;
  bool changed = false;
  if (!activity_holds_tooltip(tip)) {
    // Sources that make their lines once per item skip them when the
    // tooltip already shows that item's key.
    std::optional<std::uint64_t> shown;
    // A hidden tooltip may still hold an old key. Passing that on would make a source return no
    // lines for a tip that has to be built.
    if (tip.kind != TooltipKind::None) shown = tip.key;
    const std::optional<TooltipContent> content = choose(ui, window_width, window_height, shown);
    changed = content ? show_tooltip_lines(tip, *content, window_width, fonts) : hide_tooltip(tip);
  }
  // The step stands first because || would skip it if changed were tested first and true, and the
  // delay and fade would then lose this frame's time.
  return step_tooltip(tip, dt) || changed;
}

}  // namespace quorin::ui
