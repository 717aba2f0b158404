/*
 * Routes one primary press through the layers of the pane area, in a fixed order, and reports
 * whether a repaint is needed. A layer that returns an optional answers none when the press is not
 * its own, so the next layer is asked; a value ends the search and says whether that layer changed
 * something. The helpers for the divider and the tab strip follow the same rule. Focus moves
 * before the pane's layers are asked, and that change is carried in `changed` and joined to
 * whichever answer ends the press. Drags are only armed here, by filling ui.pointer.capture.
 */
#include "ui/window/input/pane_press.h"

#include <utility>

#include "fs/locations/location.h"
#include "fs/tabs/navigation.h"
#include "ui/chrome/tabs/close_tabs.h"
#include "fs/tabs/parent_folder.h"
#include "ui/window/state/double_click.h"
#include "ui/window/input/bar_press.h"
#include "ui/window/input/header_press.h"
#include "ui/chrome/window_panes/pane_history.h"
#include "ui/window/input/plugin_suggestion_press.h"
#include "ui/window/input/view_body_press.h"
#include "ui/window/input/pane_preview_window_press.h"
#include "ui/window/find/find_bar_press.h"
#include "ui/window/input/password_field_press.h"
#include "ui/chrome/window_panes/pane_hit.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/window/input/row_press.h"
#include "ui/chrome/tabs/open_tabs.h"
#include "ui/views/terminal/terminal_pointer.h"
#include "ui/chrome/tabs/tab_strip_layout.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {

namespace {

// A press on a split divider; none when its split is gone.
std::optional<bool> press_on_divider(UiState& ui, const SplitDivider& divider, const Rect& content,
                                     const TargetPressRecord& previous) {
  // The divider names its split by id, so both the node and its area are looked up again; if
  // either is missing, nothing is armed or recorded.
  PaneSplit* split = find_split(ui.pane_root, divider.split_id);
  const std::optional<Rect> area = split_node_rect(ui.pane_root, divider.split_id, content);
  if (split == nullptr || !area) return std::nullopt;
  // `previous` is the caller's copy of the last press, because the caller has already emptied
  // ui.pointer.target_press_record.
  if (same_target_double_click(ui.pointer.timing, previous, divider_target_key(divider.split_id),
                               ui.pointer.target_press_record)) {
    swap_split_children(*split);
    return true;
  }
  // The capture keeps the split's area as it is at the press, in window coordinates.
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
std::optional<bool> press_on_tab_strip(UiState& ui, Pane& pane, const ui::TabContext& ctx, const PaneLayout& layout,
                                       const PaneRect& rect, std::uint32_t window_width, float lx, float ly) {
  // A strip height of 0 reaches the hit test as "no strip". The right inset goes in before the
  // left one.
  const TabStripInsets insets = pane_strip_insets(layout, rect, window_width);
  const TabStripHit hit = tab_strip_hit(pane.tab_strip_height > 0.0F, tab_strip_tabs(pane), pane.active,
                                        pane.hovered_tab, lx, ly, rect.rect.width, insets.right, insets.left,
                                        pane.tab_strip_scroll);
  switch (hit.kind) {
    case TabStripHitKind::tab:
      close_history_dropdown(pane);
      close_subfolder_dropdown(pane);
      // The press point is stored in window coordinates, unlike lx and ly, which count from the
      // pane's corner.
      ui.pointer.capture = capture::TabMove{.tab_index = hit.index,
                                            .press_x = static_cast<float>(ui.pointer_x),
                                            .press_y = static_cast<float>(ui.pointer_y),
                                            .pane_id = pane.id,
                                            .started = false};
      // Only the focus change counts: the release activates the tab.
      return false;
    // Closing may change the pane's tabs, so the result is returned at once and the caller returns
    // too, without reading the pane again.
    case TabStripHitKind::close: return close_tab_at(window_panes(ui), pane.id, hit.index, ctx);
    case TabStripHitKind::new_tab:
      close_history_dropdown(pane);
      close_subfolder_dropdown(pane);
      // This call gets no pane id, unlike close_tab_at; pane_pointer_pressed has dealt with the
      // focus before it.
      new_tab_here(window_panes(ui), ctx);
      return true;
    // A press that hits no part of the strip gives none and goes on to the layers below.
    case TabStripHitKind::none: break;
  }
  return std::nullopt;
}

}  // namespace

bool pane_pointer_pressed(UiState& ui, const ui::TabContext& ctx, const PaneArea& area, bool shift, bool command,
                          const PanePressServices& services) {
  PointerState& p = ui.pointer;
  p.press_shift = shift;
  p.press_command = command;
  // These resets come before the first return, so even a press that hits no pane drops what the
  // last one left pending.
  p.delayed_press_request.reset();
  p.pending_single_click_open.reset();
  p.pending_column_open.reset();
  p.pending_open.reset();
  // Both records are taken out and emptied in one step, so a double click needs two presses in a
  // row. After a divider, a press outside the panes, then the divider again, the third press finds
  // an empty record.
  const BlankPressRecord previous_blank = std::exchange(p.blank_press_record, BlankPressRecord{});
  const TargetPressRecord previous_target = std::exchange(p.target_press_record, TargetPressRecord{});
  const auto x = static_cast<float>(ui.pointer_x);
  const auto y = static_cast<float>(ui.pointer_y);
  const PaneLayout layout = layout_panes(ui, area.content);

  // Dividers are asked before panes, so they win where their hit area overlaps one, and the focus
  // stays as it was. If the split is gone, the press goes on to the pane.
  if (const auto divider = split_divider_hit(layout, x, y)) {
    if (const auto taken = press_on_divider(ui, *divider, area.content, previous_target)) return *taken;
  }

  const std::optional<PaneRect> rect = pane_at(layout, x, y);
  if (!rect) return false;
  // The code below calls active_tab, which needs at least one tab.
  Pane* pane = find_pane_cached(ui, rect->pane_id);
  if (pane == nullptr || pane->tabs.empty()) return false;
  // For a pane that starts at x 400, a press at window x 430 gives lx 30.
  const float lx = x - rect->rect.x;
  const float ly = y - rect->rect.y;
  bool changed = false;
  // The picker's own pane is never made the focused one here, but the press is still handled in
  // it.
  if (ui.focused_pane_id != pane->id && !(ui.picker && ui.picker->pane.id == pane->id)) {
    ui.focused_pane_id = pane->id;
    changed = true;
  }

  const BarPress bar{.ui = ui,
                     .pane = *pane,
                     .ctx = ctx,
                     .services = services,
                     .x = lx,
                     .y = ly,
                     .window_x = x,
                     .window_y = y,
                     .width = rect->rect.width,
                     .height = rect->rect.height};
  if (const auto taken = press_on_footer(bar)) return changed || *taken;
  // The rest of the footer band (a batch-rename bar without its handler)
  // takes the press.
  const float band = pane_toolbar_height(pane->toolbar_reveal, pane->rename_bar_height).band;
  // With a pane 600 high and a band of 40, presses from ly 560 down end here.
  if (band > 0.0F && ly >= rect->rect.height - band) return changed;

  const PreviewOverlayPress overlay{.x = x,
                                    .y = y,
                                    .window_w = static_cast<float>(area.window_width),
                                    .window_h = static_cast<float>(area.window_height)};
  // Presses that the footer or its band takes have returned above, so they do not reach this loss
  // of filter focus.
  if (filter_focus_pane(ui)) {
    set_filter_focus_pane(ui, false, 0);
    changed = true;
  }
  changed |= settle_preview_overlays(ui, *pane, overlay);
  if (const auto taken = press_find_bar(ui, *pane, overlay, services.find_field_click)) return changed || *taken;
  if (press_password_field(ui, overlay, services.password_field_click)) return true;
  // The hook may be empty, and calling an empty std::function throws, hence the test first.
  if (services.press_page_pill && services.press_page_pill(pane->id, x, y)) return true;
  if (const auto taken = press_on_tab_strip(ui, *pane, ctx, layout, *rect, area.window_width, lx, ly)) {
    return changed || *taken;
  }
  // The call stands before `changed` because || stops at the first true: the other way round, a
  // press that also moved the focus would never reach the page. The same holds for the terminal,
  // preview and row calls below.
  if (is_welcome_only(pane->tabs)) return welcome_page_press(bar) || changed;

  Tab& tab = active_tab(*pane);
  // "View plugins" under a preview's status opens the plug-in settings.
  if (services.open_plugin_settings && on_plugin_suggestion(ui, *pane, rect->rect, x, y)) {
    services.open_plugin_settings();
    return true;
  }
  // A terminal tab takes the press before the navigation band is asked.
  if (tab.terminal) return terminal_pointer_pressed(ui.pointer.capture, ui.wake, *pane, rect->rect, x, y) || changed;
  if (fs::is_sidebar_section_location(tab.location)) return changed;
  if (const auto taken = press_on_nav_band(bar)) return changed || *taken;
  if (tab.preview) {
    // A preview tab's item: its playback, card buttons and pan.
    if (services.preview_memory == nullptr) return changed;
    // Only Repaint counts as a change. NotHandled ends the press here as well, so it never falls
    // through to the rows.
    return press_pane_preview(ui, *services.preview_memory, *pane, rect->rect, x, y) == PreviewPress::Repaint ||
           changed;
  }
  // Here the welcome page is one tab among others, so the navigation band has been asked first; a
  // pane with nothing else was answered above.
  if (fs::is_welcome_location(tab.location)) return welcome_page_press(bar) || changed;
  // The records taken out at the start travel along, since the ones in ui.pointer have been
  // emptied.
  const ViewPress press{.pane_id = pane->id,
                        .x = x,
                        .y = y,
                        .local_x = lx,
                        .local_y = ly,
                        .pane_width = rect->rect.width,
                        .pane_height = rect->rect.height,
                        .previous_blank = previous_blank,
                        .previous_target = previous_target};
  if (const auto taken = press_on_view_body(ui, *pane, ctx, press, services.preview_memory)) {
    return changed || *taken;
  }
  // Rows come last, and their answer is final.
  return press_on_rows(ui, *pane, ctx, press) || changed;
}

}  // namespace quorin::ui
