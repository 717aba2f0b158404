/*
 * Offers a wheel or pinch event to one taker after another in a fixed order, and the first that
 * takes it ends the walk: a shortcut being recorded, open menus and dialogs, the chord's bound
 * action, the pane header's controls, the previews, and last the plain scroll. What lasts between
 * events is in `ui.wheel`: the gesture flags, an accumulator per notch slot, the pinch remainder,
 * and one pending sort and one pending grouping. A sort or grouping step changes the tab's setting
 * at once, but its rows are rebuilt only when the pending change is committed. Parts outside the
 * panes are reached through `WheelServices`.
 */
#include "ui/window/input/wheel_routing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "fs/rows/view_rows.h"
#include "fs/tabs/navigation.h"
#include "fs/tabs/view_settings.h"
#include "ui/chrome/nav/toolbar_layout.h"
#include "ui/chrome/nav/view_popup_layout.h"
#include "ui/chrome/window_panes/pane_hit.h"
#include "ui/kit/geometry/rect.h"
#include "ui/kit/lists/list_steps.h"
#include "ui/overlays/menus/context_menu_layout.h"
#include "ui/overlays/menus/context_menu_open.h"
#include "ui/views/file_view/gallery_position.h"
#include "ui/views/file_view/group_fold.h"
#include "ui/views/file_view/tab_strip_metrics.h"
#include "ui/views/file_view/tab_view_settings.h"
#include "ui/window/actions/view_mode_actions.h"
#include "ui/window/input/wheel_scroll.h"

namespace quorin::ui {

namespace {

using platform::ev::GesturePhase;

constexpr std::size_t kQuickBarListRows = 12;
constexpr std::size_t kBookmarksPopupRows = 11;
constexpr std::size_t kBookmarkFormRows = 6;
// The modulus for `wrapped`, so the selectors only ever step to the values 0 to 5.
constexpr std::int32_t kSelectorValues = 6;  // sort keys and groupings the selectors list
constexpr std::int32_t kLayoutValues = 4;    // grid, justified, masonry, mosaic
// The summed magnification that makes one view step: a sum of 0.40 gives two steps and leaves
// 0.04.
constexpr float kPinchStep = 0.18F;

// Moves a list by one row (up for dy > 0); true when the first row changed.
bool list_by_one(std::size_t& first, std::size_t rows, std::size_t visible, double dy) {
  // NaN fails `dy > 0.0` and would count as a step down, as would 0, so both stop here.
  if (dy == 0.0 || std::isnan(dy)) return false;
  // Only the sign of `dy` counts; a large delta still moves one row.
  const std::size_t next = first_row_after(first, dy > 0.0 ? -1 : 1, rows, visible);
  return std::exchange(first, next) != next;
}

// A list of another layer moved by whole rows of the wheel (or by one).
bool other_list_wheel(WheelServices& services, WheelList which, std::size_t visible, const WheelEvent& e,
                      float row_height, bool by_one) {
  // No state means the list is not open, and the wheel goes on to the next taker.
  std::optional<ScrolledList> list = services.list_state(which);
  if (!list) return false;
  // Only the folder picker brings its own visible count, which is why its caller can pass 0.
  const std::size_t rows_shown = which == WheelList::PickerFolders ? list->visible : visible;
  // The state is a copy, so a new first row reaches the list's owner only through
  // `set_list_first`.
  std::size_t first = list->first;
  if (by_one) {
    list_by_one(first, list->total, rows_shown, e.dy);
  } else {
    first = first_row_after(first, wheel_row_steps(e.dy, e.pixels, row_height), list->total, rows_shown);
  }
  if (first != list->first) services.set_list_first(which, first);
  // Also true when nothing moved: an open list at its end still keeps the wheel from what lies
  // behind it.
  return true;
}

// Step 4: the open context menu. The panel under the pointer (the last
// opened first) scrolls by one row; a wheel over no panel closes the menu.
void context_menu_wheel(WheelRouting& r, const WheelEvent& e) {
  ContextMenu& menu = r.ui.context_menu;
  const auto px = static_cast<float>(r.ui.pointer_x);
  const auto py = static_cast<float>(r.ui.pointer_y);
  const std::vector<MenuPanel> panels = layout_menu_panels(menu, static_cast<int>(r.area.window_width),
                                                           static_cast<int>(r.area.window_height));
  // The test lowers `i` before the body runs, so the unsigned index goes from the last panel down
  // to 0 and an empty list runs no turn.
  for (std::size_t i = panels.size(); i-- > 0;) {
    const MenuPanel& panel = panels[i];
    if (!box_touches_point(px, py, panel.x, panel.y, panel.width, panel.height)) continue;
    // The saved offsets can be fewer than the panels, so they grow with zeros until index `i`
    // exists.
    if (menu.scroll.size() <= i) menu.scroll.resize(i + 1, 0);
    std::size_t first = panel.scroll_offset;
    // `max_scroll` is already a limit on the first row, so it goes in as the row count with 0
    // visible rows. The step starts from the offset the panel was laid out with, and is saved only
    // if it moved.
    if (list_by_one(first, panel.max_scroll, 0, e.dy)) menu.scroll[i] = first;
    r.services.repaint();
    return;
  }
  // The close comes before the input method sync, so the sync runs with the menu already shut.
  close_context_menu(menu);
  r.services.repaint();
  r.services.sync_ime_allowed();
}

// Step 6: a quick-bar drop-down or the overflow list.
bool quick_bar_wheel(WheelRouting& r, const WheelEvent& e) {
  QuickBar& bar = r.ui.quick_bar;
  bool changed = false;
  // The drop-down wins while both are open; the overflow list then stays where it is.
  if (bar.dropdown) {
    changed = list_by_one(bar.dropdown->first_row, bar.dropdown->entries.size(), kQuickBarListRows, e.dy);
  } else if (bar.overflow_open) {
    // Without an overflow count from the services, the bar's full item count stands in.
    const std::size_t entries = r.services.quick_bar_overflow_entries().value_or(bar.items.size());
    changed = list_by_one(bar.overflow_scroll, entries, kQuickBarListRows, e.dy);
  } else {
    return false;
  }
  if (changed) r.services.repaint();
  // An open list takes the wheel even when it could not move.
  return true;
}

// The pane under the pointer, pane-local coordinates, its toolbar.
struct HeaderProbe {
  Pane* pane = nullptr;
  float x = 0, y = 0;
  ToolbarLayout toolbar;
  ToolbarHit hit;
};

// A probe that is returned has a non-null pane with at least one tab, so its users call
// `active_tab` without checking again. Coordinates are relative to the pane: a pointer at x 500
// over a pane that starts at 480 gives 20.
std::optional<HeaderProbe> probe_header(WheelRouting& r) {
  const PaneLayout layout = layout_panes(r.ui, r.area.content);
  const auto px = static_cast<float>(r.ui.pointer_x);
  const auto py = static_cast<float>(r.ui.pointer_y);
  const std::optional<PaneRect> rect = pane_at(layout, px, py);
  if (!rect) return std::nullopt;
  Pane* pane = find_pane_cached(r.ui, rect->pane_id);
  if (pane == nullptr || pane->tabs.empty()) return std::nullopt;
  const float x = px - rect->rect.x;
  const float y = py - rect->rect.y;
  const ToolbarLayout toolbar = pane_toolbar_layout(*pane, rect->rect.width, rect->rect.height);
  return HeaderProbe{.pane = pane, .x = x, .y = y, .toolbar = toolbar, .hit = toolbar_hit(toolbar, x, y)};
}

// On the named selector while the header is more than half shown, or in
// its open drop-down.
bool on_selector(const HeaderProbe& p, ToolbarElement element, ToolbarPopup popup, const ToolbarMenu& menu) {
  // The reveal matters only for the button itself; an open drop-down takes the wheel however far
  // the header is shown.
  if (p.hit.element == element && p.pane->toolbar_reveal > 0.5F) return true;
  return menu.open && toolbar_popup_contains(p.toolbar, popup, p.x, p.y);
}

// The header control the general slot answers for: only while the header
// is at least half shown; the chips, placement, view and details buttons
// for any tab, the rest only on a browsable folder, and never the filter
// box, its mode buttons, the three selectors or the background.
std::optional<ToolbarElement> general_header_control(const HeaderProbe& p) {
  if (p.pane->toolbar_reveal < 0.5F) return std::nullopt;
  switch (p.hit.element) {
    case ToolbarElement::FolderChip:
    case ToolbarElement::FileChip:
    case ToolbarElement::HiddenChip:
    case ToolbarElement::Placement:
    case ToolbarElement::View:
    case ToolbarElement::DetailsPanel: return p.hit.element;
    case ToolbarElement::ExpandAll:
      if (fs::is_browsable_folder(active_tab(*p.pane).location)) return p.hit.element;
      return std::nullopt;
    default: return std::nullopt;
  }
}

// A value `notches` places back (wheel up) or on, wrapping over `count`.
std::int32_t wrapped(std::int32_t value, std::int32_t notches, std::int32_t count) {
  // `%` keeps the sign of its left side in C++, so `count` is added before the last `%` to keep
  // the result at 0 or above. With a count of 6, one notch up from 0 gives 5, and one notch down
  // from 5 gives 0.
  return ((value - notches % count) % count + count) % count;
}

void commit_pending(UiState& ui, std::optional<PendingWheelChange>& slot, bool sort, const RowRebuild& rebuild) {
  // The slot is emptied before any early return, so a pending change is handled at most once.
  const std::optional<PendingWheelChange> pending = std::exchange(slot, std::nullopt);
  // Steps that cancel out, such as one on and one back, cause no rebuild and start no change
  // record.
  if (!pending || pending->steps == 0) return;
  // Only the pane's id was kept, so a pane that has closed in the meantime is simply not found.
  Pane* pane = find_pane_cached(ui, pending->pane_id);
  if (pane == nullptr || pane->tabs.empty()) return;
  rebuild(active_tab(*pane));
  // `steps` counts in menu order, so a wheel-up change is negative and gives -1.
  const std::int8_t direction = pending->steps < 0 ? -1 : 1;
  if (sort) {
    pane->sort_change = SortChange{.progress = 0.0F, .old_sort_key = pending->old_value, .direction = direction};
  } else {
    pane->group_change.old_group_by = pending->old_value;
    pane->group_change.direction = direction;
    pane->group_change.progress = 0.0F;
  }
}

// Records a selector step whose rebuild waits for the frame; a step on
// another pane commits the former pane's first.
void note_pending(UiState& ui, bool sort, std::uint32_t pane_id, std::uint8_t old_value, std::int32_t menu_steps) {
  std::optional<PendingWheelChange>& slot = sort ? ui.wheel.pending_sort : ui.wheel.pending_group;
  // There is one slot for sorting and one for grouping, shared by all panes. Without this commit,
  // the former pane would keep its new setting but lose its row rebuild.
  if (slot && slot->pane_id != pane_id) {
    commit_pending(ui, slot, sort, [](Tab& tab) { fs::rebuild_view(tab); });
  }
  // The old value is stored only on the first step. Two steps on from 0 before the commit make one
  // change with old value 0 and `steps` 2, not two changes.
  if (!slot) slot = PendingWheelChange{.pane_id = pane_id, .old_value = old_value, .steps = 0};
  slot->steps += menu_steps;
}

void sort_selector_step(UiState& ui, Pane& pane, std::int32_t notches) {
  Tab& tab = active_tab(pane);
  // Drive lies outside the selector's values, so stepping starts from Name in its place.
  const auto old_key = static_cast<std::uint8_t>(tab.sort_key == fs::SortKey::Drive ? fs::SortKey::Name : tab.sort_key);
  const std::int32_t next = wrapped(old_key, notches, kSelectorValues);
  // This must run before the key is assigned, since it reads the old one from the tab. It passes
  // the real key, Drive included, and negates the notches because wheel up moves back in the menu.
  note_pending(ui, true, pane.id, static_cast<std::uint8_t>(tab.sort_key), -notches);
  tab.sort_key = static_cast<fs::SortKey>(next);
  // Each step starts the new key in ascending order, whatever the former key used.
  tab.sort_ascending = true;
  pane.sort_menu.highlighted = static_cast<std::uint8_t>(next);
  fs::remember_folder_view(tab);
}

void group_selector_step(UiState& ui, Pane& pane, std::int32_t notches) {
  Tab& tab = active_tab(pane);
  const auto old_group = static_cast<std::uint8_t>(tab.group_by);
  const std::int32_t next = wrapped(old_group, notches, kSelectorValues);
  note_pending(ui, false, pane.id, old_group, -notches);
  tab.group_by = static_cast<fs::GroupBy>(next);
  // Folds belong to the groups of the former grouping, so none is carried over to the new one.
  tab.folded_groups.clear();
  stop_group_fold(tab);
  pane.group_menu.highlighted = static_cast<std::uint8_t>(next);
  fs::remember_folder_view(tab);
}

void layout_selector_step(Pane& pane, std::int32_t notches) {
  Tab& tab = active_tab(pane);
  const std::uint8_t old_variant = tab.view_variant;
  // The remainder brings a stored variant above 3 into range first. One notch up from 0 gives 3.
  const auto next = static_cast<std::uint8_t>(wrapped(old_variant % kLayoutValues, notches, kLayoutValues));
  tab.view_variant = next;
  // Variant 0 is not recorded, so `last_variant` keeps the latest other layout.
  if (next != 0) pane.variant_change.last_variant = next;
  // Unlike sorting and grouping, a layout step has no pending slot: the generation rises at once,
  // and only when the variant really differs.
  if (next != old_variant) tab.layout_generation += 1;
  pane.variant_change.old_variant = old_variant;
  pane.variant_change.direction = notches > 0 ? -1 : 1;
  pane.variant_change.progress = 0.0F;
}

// The on/off controls use only the direction, so two notches up do the same as one: up shows or
// expands, down hides or collapses. Placement and view take one step per notch, with wheel up as
// +1, the opposite sign to the selectors.
void header_control_step(WheelRouting& r, Pane& pane, ToolbarElement control, std::int32_t notches) {
  Tab& tab = active_tab(pane);
  const bool up = notches > 0;
  switch (control) {
    case ToolbarElement::ExpandAll: r.services.set_tab_expanded(pane.id, up); return;
    case ToolbarElement::FolderChip: ui::set_show_folders(tab, up); return;
    case ToolbarElement::FileChip: ui::set_show_files(tab, up); return;
    case ToolbarElement::Placement:
      for (std::int32_t i = 0; i < std::abs(notches); ++i) ui::cycle_placement(tab, up ? 1 : -1);
      return;
    case ToolbarElement::View:
      for (std::int32_t i = 0; i < std::abs(notches); ++i) cycle_view_under_pointer(r.ui, r.area, up ? 1 : -1);
      return;
    // The columns view keeps its own hidden flag, so a change there leaves the panel's state in
    // the other view modes alone.
    case ToolbarElement::DetailsPanel:
      (tab.view_mode == fs::ViewMode::Columns ? tab.column_preview_hidden : tab.preview_hidden) = !up;
      if (up) tab.preview_feed_mark = 0;
      return;
    default: return;
  }
}

// Step 12's header controls: true when one took a notch.
bool header_wheel(WheelRouting& r, const std::function<std::int32_t(NotchSlot)>& notches) {
  const std::optional<HeaderProbe> probe = probe_header(r);
  if (!probe) return false;
  Pane& pane = *probe->pane;
  // The open view pop-up first: the wheel over it steps the view, and never
  // reaches the list behind it.
  if (pane.view_options.open &&
      view_popup_hit(probe->toolbar, active_tab(pane).view_mode, probe->x, probe->y).element !=
          ViewPopupElement::Outside) {
    const std::int32_t n = notches(NotchSlot::ViewPopup);
    for (std::int32_t i = 0; i < std::abs(n); ++i) cycle_view_under_pointer(r.ui, r.area, n > 0 ? 1 : -1);
    // Taken even without a whole notch, unlike the controls below. Those return false for a
    // partial notch, and the event then goes on to the later takers.
    return true;
  }
  if (on_selector(*probe, ToolbarElement::Sort, ToolbarPopup::Sort, pane.sort_menu)) {
    const std::int32_t n = notches(NotchSlot::Sort);
    if (n != 0) sort_selector_step(r.ui, pane, n);
    return n != 0;
  }
  if (on_selector(*probe, ToolbarElement::Group, ToolbarPopup::Group, pane.group_menu)) {
    const std::int32_t n = notches(NotchSlot::Group);
    if (n != 0) group_selector_step(r.ui, pane, n);
    return n != 0;
  }
  if (on_selector(*probe, ToolbarElement::Layout, ToolbarPopup::Layout, pane.variant_menu)) {
    const std::int32_t n = notches(NotchSlot::Layout);
    if (n != 0) layout_selector_step(pane, n);
    return n != 0;
  }
  if (const std::optional<ToolbarElement> control = general_header_control(*probe)) {
    const std::int32_t n = notches(NotchSlot::Header);
    if (n != 0) header_control_step(r, pane, *control, n);
    return n != 0;
  }
  return false;
}

// `|=` runs every step and remembers whether any of them changed a view; zero steps give false.
bool cycle_views(WheelRouting& r, std::int32_t steps) {
  bool changed = false;
  for (std::int32_t i = 0; i < std::abs(steps); ++i) changed |= cycle_view_under_pointer(r.ui, r.area, steps > 0 ? 1 : -1);
  return changed;
}

}  // namespace

// The pane is looked up again on each call, so a run of several steps follows the current layout.
bool cycle_view_under_pointer(UiState& ui, const PaneArea& area, std::int32_t direction) {
  const PaneLayout layout = layout_panes(ui, area.content);
  const std::optional<PaneRect> rect =
      pane_at(layout, static_cast<float>(ui.pointer_x), static_cast<float>(ui.pointer_y));
  if (!rect) return false;
  return cycle_view_mode(ui, rect->pane_id, direction);
}

bool zoom_preview_under_pointer(UiState& ui, const WheelServices& services, std::int32_t direction, float x, float y) {
  if (direction == 0) return false;
  const std::optional<std::uint32_t> pane_id = services.zoomable_preview_pane(x, y);
  if (!pane_id) return false;
  Pane* pane = find_pane_cached(ui, *pane_id);
  if (pane == nullptr || pane->tabs.empty()) return false;
  if (direction > 0) {
    ui::zoom_in(active_tab(*pane));
  } else {
    ui::zoom_out(active_tab(*pane));
  }
  // True whenever a zoomable preview was found, even if its zoom could go no further, so the
  // caller does not fall back to cycling the view.
  return true;
}

void route_wheel(WheelRouting& r, const WheelEvent& e) {
  UiState& ui = r.ui;
  WheelServices& services = r.services;
  const std::uint32_t mods = ui.keyboard.modifiers;
  const bool sideways = std::abs(e.dx) > std::abs(e.dy);
  const auto px = static_cast<float>(ui.pointer_x);
  const auto py = static_cast<float>(ui.pointer_y);

  // 1. A shortcut being recorded takes the wheel's chord.
  if (services.capturing_shortcut()) {
    // While recording, an empty delta records nothing but is still taken, and the gesture state
    // below stays untouched.
    if (e.dx != 0.0 || e.dy != 0.0) {
      services.record_shortcut_chord(store::chord_from_wheel(mods, sideways));
      services.refresh();
    }
    return;
  }
  // 2. Gesture phase, then nothing more for an empty delta.
  services.drop_delayed_folder_press();
  // The phase is handled before the empty-delta return, because a start or end that carries no
  // movement must still set the flag.
  if (e.phase == GesturePhase::Start) {
    ui.wheel.gesture_active = true;
    // Clearing every slot keeps part of a notch left from an earlier gesture from adding to this
    // one.
    ui.wheel.notch_slots.fill(WheelAccumulator{});
  } else if (e.phase == GesturePhase::End || e.phase == GesturePhase::Cancel) {
    ui.wheel.gesture_active = false;
  }
  if (e.dx == 0.0 && e.dy == 0.0) {
    services.update_cursor();
    return;
  }
  // 3. The action bound to this wheel chord.
  const std::optional<store::Action> action = services.wheel_action(store::chord_from_wheel(mods, sideways));
  // This action takes no event of its own; it travels on as a flag for whoever scrolls.
  const bool scroll_h = action == store::Action::WheelScrollH;
  const float row = text_line_height();
  // A line step counts as three text lines: with a row height of 20, a `dy` of 2 lines becomes 120
  // pixels.
  const double to_pixels = e.pixels ? 1.0 : 3.0 * row;
  const WheelAt at{.x = px, .y = py, .dx = e.dx * to_pixels, .dy = e.dy * to_pixels, .horizontal_flag = scroll_h,
                   .pixels = e.pixels};

  // 4-11. Open menus, pop-ups and dialogs.
  if (ui.context_menu.open) {
    context_menu_wheel(r, e);
    return;
  }
  if (other_list_wheel(services, WheelList::BookmarksPopup, kBookmarksPopupRows, e, row, false)) {
    services.repaint();
    return;
  }
  if (quick_bar_wheel(r, e)) return;
  // These dialogs take the wheel without scrolling anything, so the panes behind them stay still.
  if (ui.paste_conflict_dialog.open || ui.archive_password_dialog.open || ui.hide_pattern_dialog.open) return;
  // The open picker takes every wheel event. Its file view is tested before its folder list, and
  // elsewhere nothing happens.
  if (ui.picker) {
    if (box_touches_point(px, py, ui.picker->view_rect.x, ui.picker->view_rect.y, ui.picker->view_rect.width,
               ui.picker->view_rect.height)) {
      wheel_scroll(ui, r.area, services, at);
      services.repaint();
    } else if (services.picker_list_contains(px, py) &&
               other_list_wheel(services, WheelList::PickerFolders, 0, e, row, false)) {
      services.repaint();
    }
    return;
  }
  if (services.is_open(WheelLayer::LayoutTemplate) || services.is_open(WheelLayer::PreviewPlacement)) return;
  // The follow menu moves one row per event whatever the delta, while the bookmark form moves by
  // the rows the delta amounts to.
  if (other_list_wheel(services, WheelList::FollowMenu, kFollowMenuRows, e, row, true) ||
      other_list_wheel(services, WheelList::BookmarkForm, kBookmarkFormRows, e, row, false)) {
    services.repaint();
    return;
  }
  if (services.activity_panel_wheel(at)) return;

  // 12. The bound action, then the pane-header controls, notch by notch.
  const std::int32_t d = delta_direction(e.dy);
  const WheelDeltaKind kind = e.pixels ? WheelDeltaKind::Pixels : WheelDeltaKind::Lines;
  const auto notches = [&](NotchSlot slot) {
    const auto i = static_cast<std::size_t>(slot);
    // Each slot has its own accumulator and notch size, so part of a notch gathered over one
    // control is not spent on another.
    return wheel_steps(kind, d, ui.wheel.gesture_active, ui.wheel.notch_slots[i], e.dy, kNotchPixels[i]);
  };
  if (d != 0) {
    if (action == store::Action::WheelCycleView) {
      // A zoomable preview goes first and zooms one step per event; only without one are notches
      // counted for the view.
      if (!zoom_preview_under_pointer(ui, services, d, px, py)) cycle_views(r, notches(NotchSlot::CycleView));
      services.refresh();
      return;
    }
    if (action == store::Action::WheelZoomUi) {
      services.step_ui_scale(d, false);
      services.refresh();
      return;
    }
    if (header_wheel(r, notches)) {
      services.refresh();
      return;
    }
  }

  // 13. Window-level consumers, and last the scroll under the pointer.
  const auto counter = [&](NotchSlot slot) { return NotchCounter([&notches, slot] { return notches(slot); }); };
  // Asked even when `d` is 0, so a purely sideways scroll can reach the palette. The counter is
  // passed as a callable, leaving it to the consumer whether notches are counted.
  if (services.palette_wheel(at, counter(NotchSlot::UiScale))) return;
  if (d != 0) {
    if (services.folder_covers_wheel(at, counter(NotchSlot::Covers))) return;
    if (services.multipage_preview_wheel(at, counter(NotchSlot::Pages))) return;
    if (services.zoomable_preview_pane(px, py)) {
      // The preview takes the event even when this gives 0, so a partial notch does not scroll the
      // list around it.
      const std::int32_t n = notches(NotchSlot::PreviewZoom);
      for (std::int32_t i = 0; i < std::abs(n); ++i) zoom_preview_under_pointer(ui, services, n > 0 ? 1 : -1, px, py);
      services.refresh();
      return;
    }
  }
  wheel_scroll(ui, r.area, services, at);
  services.refresh();
}

void route_pinch(WheelRouting& r, double magnification, GesturePhase phase) {
  UiState& ui = r.ui;
  if (r.services.capturing_shortcut()) return;
  // An ending event may still carry magnification: it can zoom a preview below, but with the flag
  // cleared it no longer steps the view.
  if (phase == GesturePhase::End || phase == GesturePhase::Cancel) {
    ui.wheel.pinch_active = false;
  } else if (phase == GesturePhase::Start) {
    ui.wheel.pinch_active = true;
    ui.wheel.pinch_remainder = 0.0F;
  }
  // This keeps infinities and NaN out of the zoom, the stored remainder and the cast to an
  // integer.
  if (magnification == 0.0 || !std::isfinite(magnification)) return;
  const auto px = static_cast<float>(ui.pointer_x);
  const auto py = static_cast<float>(ui.pointer_y);
  if (const std::optional<std::uint32_t> pane_id = r.services.zoomable_preview_pane(px, py)) {
    Pane* pane = find_pane_cached(ui, *pane_id);
    if (pane == nullptr || pane->tabs.empty()) return;
    Tab& tab = active_tab(*pane);
    // Magnification is relative to the current zoom: 0.25 at zoom 2 gives 2.5 before the clamp.
    tab.zoom = std::clamp(static_cast<float>((magnification + 1.0) * tab.zoom), 1.0F, ui::kMaxZoom);
    // At about 1 the pan is dropped, so the picture is not left shifted; the small margin absorbs
    // float rounding.
    if (tab.zoom <= 1.001F) {
      tab.preview_pan_x = 0.0F;
      tab.preview_pan_y = 0.0F;
    }
    r.services.refresh();
    return;
  }
  if (r.services.palette_open() || ui.context_menu.open || !ui.wheel.pinch_active) return;
  float& remainder = ui.wheel.pinch_remainder;
  const auto m = static_cast<float>(magnification);
  // Turning the pinch around drops what was gathered the other way: after 0.10, a pinch of -0.10
  // leaves -0.10 rather than 0.
  if ((remainder < 0.0F) != (m < 0.0F)) remainder = 0.0F;
  remainder += m;
  // Truncation rounds toward zero in both directions. Two pinches of 0.10 add up to 0.20, which
  // gives one step and leaves 0.02 for the next event.
  const auto steps = static_cast<std::int32_t>(std::trunc(remainder / kPinchStep));
  remainder -= static_cast<float>(steps) * kPinchStep;
  // Redraws only when a view really changed; a pinch still short of a step just adds to the
  // remainder.
  if (cycle_views(r, steps)) r.services.refresh();
}

// The caller supplies the row rebuild; it runs at most once per commit, and not at all when
// nothing is pending.
void commit_wheel_sort(UiState& ui, const RowRebuild& rebuild) { commit_pending(ui, ui.wheel.pending_sort, true, rebuild); }
void commit_wheel_grouping(UiState& ui, const RowRebuild& rebuild) {
  commit_pending(ui, ui.wheel.pending_group, false, rebuild);
}
// Commits with the plain `fs::rebuild_view`, the same rebuild used when a step on another pane
// forces a commit.
void commit_wheel_sort(UiState& ui) {
  commit_wheel_sort(ui, [](Tab& tab) { fs::rebuild_view(tab); });
}
void commit_wheel_grouping(UiState& ui) {
  commit_wheel_grouping(ui, [](Tab& tab) { fs::rebuild_view(tab); });
}

}  // namespace quorin::ui
