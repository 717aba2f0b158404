/*
 * Updates the hover marks stored in the panes and gathers whether a repaint is due. The results of
 * base::assign_changed are joined with |=, which still runs each later assignment after one has
 * reported a change; a short-circuiting || would leave the remaining marks stale.
 */
#include "ui/window/walks/pane_marks.h"

#include "base/assign_changed.h"
#include <utility>

#include "ui/views/file_view/pane_walk.h"

namespace quorin::ui {

bool mark_menu_hover(PaneNode& root, PanePopup popup, std::optional<std::uint32_t> hovered_pane,
                     std::optional<std::uint8_t> entry) {
  bool changed = false;
  walk_panes(root, [&](Pane& pane) {
    // An empty hovered_pane equals no pane id, so with the pointer outside the panes the highlight
    // is taken off wherever the pop-up is open.
    const bool here = hovered_pane == pane.id && entry.has_value();
    if (popup == PanePopup::ViewOptions) {
      if (pane.view_options.open) changed |= base::assign_changed(pane.view_options.hot, here ? *entry : kNoPopoverElement);
      return;
    }
    // ViewOptions has returned above, so the last branch stands for VariantMenu.
    ToolbarMenu& menu = popup == PanePopup::SortMenu    ? pane.sort_menu
                        : popup == PanePopup::GroupMenu ? pane.group_menu
                                                        : pane.variant_menu;
    if (menu.open) changed |= base::assign_changed(menu.highlighted, here ? *entry : kNoMenuRow);
  });
  return changed;
}

bool clear_pane_hover(Pane& pane) {
  bool changed = false;
  changed |= base::assign_changed(pane.header_hover.code, std::int64_t{-1});
  // The payload is reset silently: only a change of the code counts towards the result.
  pane.header_hover.payload = 0;
  changed |= base::assign_changed(pane.tab_strip_press, std::uint64_t{0});
  changed |= base::assign_changed(pane.header_press, std::array<std::uint8_t, 2>{0, 0});
  changed |= base::assign_changed(pane.hovered_tab, std::optional<std::size_t>{});
  changed |= base::assign_changed(pane.close_hovered, false);
  changed |= base::assign_changed(pane.new_tab_hovered, false);
  // Only the active tab's marks are cleared, and a pane without tabs has no active tab to reach.
  if (!pane.tabs.empty()) {
    Tab& tab = active_tab(pane);
    changed |= base::assign_changed(tab.hovered_row, std::optional<std::size_t>{});
    changed |= base::assign_changed(tab.hover_marks.columns_entry, std::optional<ui::ColumnsCell>{});
    changed |= base::assign_changed(tab.hover_marks.columns_group, std::optional<ui::ColumnsCell>{});
    changed |= base::assign_changed(tab.columns_active_edge, std::optional<std::size_t>{});
  }
  return changed;
}

}  // namespace quorin::ui
