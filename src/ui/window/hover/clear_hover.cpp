/*
 * Resets the hover marks of the window, of the panes in the tree and of the picker's own pane, and
 * reports whether a mark that counts was set. The answer gathers in `changed` through |=, which
 * runs its right side even when `changed` is already true; a chain of || would stop at the first
 * change and leave later marks set.
 */
#include "ui/window/hover/clear_hover.h"

#include <utility>

#include "base/assign_changed.h"
#include "ui/views/file_view/pane_walk.h"
#include "ui/chrome/quickbar/quick_bar_hit.h"
#include "ui/window/walks/pane_marks.h"

namespace quorin::ui {

namespace {

// The footer's side-panel toggle and its chooser follow the pointer too.
bool clear_dock_chooser_hover(Pane& pane) {
  bool changed = base::assign_changed(pane.side_panel_toggle_hovered, false);
  changed |= base::assign_changed(pane.dock_chooser_open, false);
  changed |= base::assign_changed(pane.dock_chooser_hot, std::uint8_t{255});
  return changed;
}

}  // namespace

bool clear_hover(UiState& ui) {
  HoverMarks& h = ui.hover;
  bool changed = set_quick_bar_hover(ui.quick_bar, QuickBarHit{});
  changed |= base::assign_changed(h.divider, std::optional<std::uint32_t>{});
  changed |= base::assign_changed(h.badge, std::optional<std::uint32_t>{});
  changed |= base::assign_changed(h.column_edge, ColumnHover{});
  changed |= base::assign_changed(h.column_header, ColumnHover{});
  if (ui.hovered_scrollbar) {
    ui.hovered_scrollbar.reset();
    changed = true;
  }
  if (!same_hover_target(h.target, HoverTarget{})) {
    h.target = HoverTarget{};
    changed = true;
  }
  h.popup_zones = {};
  // Both comparisons need the old tip and tooltip, so they come before the two resets below. When
  // the tips differ, || skips the tooltip comparison; nothing is lost, since the resets run either
  // way.
  changed |= tip_changed(h.tip, HoverTip{}) || tooltip_changed(h.tooltip, std::nullopt);
  h.tip = HoverTip{};
  h.tooltip.reset();
  if (ui.find_bar) changed |= std::exchange(ui.find_bar->hovered, FindBarPart::None) != FindBarPart::None;
  walk_panes(ui.pane_root, [&](Pane& pane) {
    changed |= clear_pane_hover(pane);
    changed |= clear_dock_chooser_hover(pane);
  });
  // The picker holds a pane of its own beside pane_root, so it is cleared separately from the
  // walk.
  if (ui.picker) {
    changed |= clear_pane_hover(ui.picker->pane);
    changed |= clear_dock_chooser_hover(ui.picker->pane);
  }
  return changed;
}

}  // namespace quorin::ui
