/*
 * Routes a pointer press in the pane area to whatever lies under it. pane_pointer_pressed lays out
 * the panes, then tries targets in a fixed order: split divider, footer band, tab strip,
 * navigation header, rows. The helpers return an optional: none lets the press go on to the next
 * target, while a value ends the routing and tells whether something changed. Presses that may
 * become drags store a capture in ui.pointer, and the click records kept there link one press to
 * the next so that double clicks can be recognised.
 */
#include "ui/panes/pane_press.h"

#include <utility>

#include "fs/locations/location.h"
#include "fs/tabs/navigation.h"
#include "ui/tabs/close_tabs.h"
#include "fs/tabs/parent_folder.h"
#include "ui/nav/pane_header_hit.h"
#include "ui/panes/pane_hit.h"
#include "ui/panes/pane_tree.h"
#include "ui/input/row_press.h"
#include "ui/tabs/open_tabs.h"
#include "ui/tabs/tab_strip_layout.h"

namespace quorin::ui {

namespace {

// The keyed-target record of a divider: the split id in the upper 32 bits,
// kind 0.
std::uint64_t divider_key(std::uint32_t split_id) { return static_cast<std::uint64_t>(split_id) << 32; }

// Pairs this press with the previous one on the same key and records it for the next. With an
// interval of 500 ms, presses at 0, 300 and 450 ms count as first, double and first: the one at
// 300 is stored without a time, so the one at 450 has nothing to pair with.
bool same_target_double_click(PointerState& p, const TargetPressRecord& previous, std::uint64_t key) {
  const base::SteadyTime now = p.timing.now();
  // Without the now >= *previous.time test, a reading before the stored time would give a negative
  // difference, which passes the interval check.
  const bool twice = previous.time && previous.key == key && now >= *previous.time &&
                     now - *previous.time <= p.timing.double_click_interval();
  // A double click leaves no time behind, so a third press is a first
  // click again.
  p.target_press_record = TargetPressRecord{key, twice ? std::nullopt : std::optional<base::SteadyTime>(now)};
  return twice;
}

// A press on a split divider; none when its split is gone.
std::optional<bool> press_on_divider(UiState& ui, const SplitDivider& divider, const Rect& content,
                                     const TargetPressRecord& previous) {
  PaneSplit* split = find_split(ui.pane_root, divider.split_id);
  const std::optional<Rect> area = split_node_rect(ui.pane_root, divider.split_id, content);
  if (split == nullptr || !area) return std::nullopt;
  // The second press of a pair swaps the children and returns before a drag is captured.
  if (same_target_double_click(ui.pointer, previous, divider_key(divider.split_id))) {
    swap_split_children(*split);
    return true;
  }
  // The drag gets the split's own rectangle rather than the whole content area, because a nested
  // split covers only part of it.
  ui.pointer.capture = capture::DividerDrag{.split_id = divider.split_id,
                                            .x = area->x,
                                            .y = area->y,
                                            .width = area->width,
                                            .height = area->height,
                                            .vertical = split->direction == SplitDirection::Stacked};
  return true;
}

// A press on a tab arms its move (it is activated at release unless it
// moved); its close button closes it; the new-tab button opens a tab.
std::optional<bool> press_on_tab_strip(UiState& ui, Pane& pane, const fs::TabContext& ctx, const PaneLayout& layout,
                                       const PaneRect& rect, std::uint32_t window_width, float lx, float ly) {
  const TabStripInsets insets = pane_strip_insets(layout, rect, window_width);
  const TabStripHit hit = tab_strip_hit(pane.tab_strip_height > 0.0F, tab_strip_tabs(pane), pane.active,
                                        pane.hovered_tab, lx, ly, rect.rect.width, insets.right, insets.left,
                                        pane.tab_strip_scroll);
  switch (hit.kind) {
    case TabStripHitKind::tab:
      pane.history_open = false;
      // The press position is kept in window coordinates, unlike lx and ly, and the pane by its
      // id, so the capture holds no pointer into the pane tree.
      ui.pointer.capture = capture::TabMove{.tab_index = hit.index,
                                            .press_x = static_cast<float>(ui.pointer_x),
                                            .press_y = static_cast<float>(ui.pointer_y),
                                            .pane_id = pane.id,
                                            .started = false};
      return true;
    case TabStripHitKind::close: return close_tab_at(ui, pane.id, hit.index, ctx);
    case TabStripHitKind::new_tab: new_tab_here(ui, ctx); return true;
    case TabStripHitKind::none: break;
  }
  return std::nullopt;
}

// The navigation band's buttons and breadcrumbs; the history, bookmark and
// path-editing controls take the press until their pop-ups exist.
std::optional<bool> press_on_header(UiState& ui, Pane& pane, const fs::TabContext& ctx, float lx, float ly,
                                    float width) {
  const HeaderHit hit = pane_header_hit(pane, lx, ly, width);
  const std::uint32_t pane_id = pane.id;
  fs::FileTab& tab = active_tab(pane);
  // A false result is still a value in the returned optional: the press counts as taken and does
  // not reach the rows, but nothing is reported as changed.
  const auto navigated = [&](bool moved) {
    if (moved) after_pane_navigated(ui, pane_id, tab.location, ctx);
    return moved;
  };
  switch (hit.element) {
    case HeaderElement::None: return std::nullopt;
    case HeaderElement::Back: return navigated(fs::tab_go_back(tab, ctx));
    case HeaderElement::Forward: return navigated(fs::tab_go_forward(tab, ctx));
    case HeaderElement::Up: return navigated(fs::go_to_parent_folder(tab, ctx));
    case HeaderElement::Breadcrumb:
      if (hit.payload < tab.breadcrumb_parts.size()) {
        // This is a copy because the in-place open navigates the very tab that owns
        // breadcrumb_parts, and a reference would dangle if that list were rebuilt.
        const fs::Location target = tab.breadcrumb_parts[hit.payload];
        return open_path_in_pane(ui, ctx, pane_id, target, TabOpenMode::InPlace);
      }
      return false;
    default: return false;
  }
}

}  // namespace

bool overlay_or_capture_active(const UiState& ui) {
  return ui.context_menu.open || capture_active(ui.pointer.capture);
}

// Returns true when the press moved the focus, closed something or was reported as a change by its
// handler. Each early return after the focus step hands back `changed`, so a focus move is
// reported even if the press does nothing else.
bool pane_pointer_pressed(UiState& ui, const fs::TabContext& ctx, const PaneArea& area, bool shift, bool command) {
  PointerState& p = ui.pointer;
  p.press_shift = shift;
  p.press_command = command;
  // Opens and presses still waiting from an earlier press are dropped before this one is looked
  // at, whatever it hits.
  p.delayed_press_request.reset();
  p.pending_single_click_open.reset();
  p.pending_column_open.reset();
  p.pending_open.reset();
  // Both records are emptied up front and only the handler of a matching target writes a new one.
  // A press elsewhere in between therefore breaks a double click.
  const BlankPressRecord previous_blank = std::exchange(p.blank_press_record, BlankPressRecord{});
  const TargetPressRecord previous_target = std::exchange(p.target_press_record, TargetPressRecord{});
  const auto x = static_cast<float>(ui.pointer_x);
  const auto y = static_cast<float>(ui.pointer_y);
  const PaneLayout layout = layout_panes(ui, area.content);

  // Dividers are tested before panes; if the split cannot be found, the press goes on to the pane
  // at that point.
  if (const auto divider = split_divider_hit(layout, x, y)) {
    if (const auto taken = press_on_divider(ui, *divider, area.content, previous_target)) return *taken;
  }

  const std::optional<PaneRect> rect = pane_at(layout, x, y);
  if (!rect) return false;
  Pane* pane = find_pane_cached(ui, rect->pane_id);
  if (pane == nullptr || pane->tabs.empty()) return false;
  const float lx = x - rect->rect.x;
  const float ly = y - rect->rect.y;
  bool changed = false;
  // A press in the folder picker's own pane leaves the focus on the window's pane.
  if (ui.focused_pane_id != pane->id && !(ui.picker && ui.picker->pane.id == pane->id)) {
    ui.focused_pane_id = pane->id;
    changed = true;
  }

  // The footer band at the pane's bottom takes every press in it; its
  // elements act through the toolbar's own handlers.
  const float band = pane_toolbar_height(pane->toolbar_reveal, pane->rename_bar_height).band;
  // ly counts from the pane's top: with a height of 600 and a band of 32, presses from 568 down
  // end here.
  if (band > 0.0F && ly >= rect->rect.height - band) return changed;

  if (filter_focus_pane(ui)) {
    set_filter_focus_pane(ui, false, 0);
    changed = true;
  }
  // The strip comes before the checks for special tabs below, so that tabs showing a terminal, a
  // preview or the start page can still be switched and closed.
  if (const auto taken = press_on_tab_strip(ui, *pane, ctx, layout, *rect, area.window_width, lx, ly)) {
    return changed || *taken;
  }
  if (is_welcome_only(pane->tabs)) return changed;  // the start page's cards have no press handling yet

  fs::FileTab& tab = active_tab(*pane);
  if (tab.terminal || tab.preview || fs::is_sidebar_section_location(tab.location)) return changed;
  if (const auto taken = press_on_header(ui, *pane, ctx, lx, ly, rect->rect.width)) return changed || *taken;
  // With the history list open, a press that missed the header only closes the list and does not
  // act on the row beneath.
  if (pane->history_open) {
    pane->history_open = false;
    return true;
  }
  if (fs::is_welcome_location(tab.location)) return changed;
  const ViewPress press{.pane_id = pane->id,
                        .x = x,
                        .y = y,
                        .local_x = lx,
                        .local_y = ly,
                        .pane_width = rect->rect.width,
                        .pane_height = rect->rect.height,
                        .previous_blank = previous_blank};
  // press_on_rows stands on the left of || because a true `changed` there would short-circuit and
  // skip the call.
  return press_on_rows(ui, *pane, ctx, press) || changed;
}

}  // namespace quorin::ui
