/*
 * Detects the pointer on a docked info panel that shows a folder still waiting for its count, and
 * keeps that as a hover flag in the tab's peek state. The test only reads the pane, while the
 * store walks the whole pane tree, so that among the active tabs at most the hit pane's keeps the
 * flag.
 */
#include "ui/window/hover/info_panel_hover.h"

#include "fs/listing/dir_entry.h"
#include "fs/tabs/selection.h"
#include "ui/views/info_panel/info_panel_rects.h"
#include "ui/views/file_view/pane_view_geometry.h"
#include "ui/views/file_view/pane_walk.h"

namespace quorin::ui {

bool info_panel_entry_at(const Pane& pane, const PanePoint& p) {
  if (pane.tabs.empty()) return false;
  const Tab& tab = active_tab(pane);
  if (tab.view_mode != fs::ViewMode::Details && tab.view_mode != fs::ViewMode::Icons) return false;
  const std::optional<std::size_t> cursor = fs::focus_name_index(tab);
  if (!cursor || *cursor >= tab.entries.size()) return false;
  const fs::DirEntry& entry = tab.entries[*cursor];
  if (!entry.is_folder || entry.count_state != fs::kCountPending) return false;
  const std::optional<PaneViewGeometry> geometry = pane_view_geometry(pane, p.layout);
  if (!geometry) return false;
  const std::optional<Rect> panel = docked_info_panel_rect(tab, geometry->split);
  return panel && holds_point(*panel, p.x, p.y);
}

bool hover_info_panel_entry(UiState& ui, std::uint32_t hit_pane_id, bool hovered) {
  bool changed = false;
  walk_panes(ui.pane_root, [&](Pane& pane) {
    if (pane.tabs.empty()) return;
    FolderPeek& peek = active_tab(pane).peek;
    const bool now = hovered && pane.id == hit_pane_id;
    // An unchanged flag leaves before the resets, so repeated calls with the pointer still on the
    // panel do not restart the rest.
    if (peek.info_panel_hovered == now) return;
    peek.info_panel_hovered = now;
    peek.current = 0;
    peek.previous = 0;
    peek.fade = 0.0F;
    peek.dwell = 0.0F;
    peek.dwell_start.reset();
    changed = true;
  });
  return changed;
}

}  // namespace quorin::ui
