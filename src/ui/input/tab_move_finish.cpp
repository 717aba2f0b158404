/*
 * Decides where a dragged tab lands when the button is released, and carries the move out. The
 * targets are tried in a fixed order: outside the window, the sidebar, the tab's own strip, a
 * divider between panes, then the body of a pane. The first match ends the search. Moves between
 * panes go through one path that lifts the tab, lands it, settles the source pane and shifts the
 * focus, so the layout stays as it was aimed at until the tab has landed. Panes are passed by id
 * where the tree may change in between.
 */
#include "ui/input/tab_move_finish.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fs/listing/child_loads.h"
#include "ui/drag/sidebar_drop_slots.h"
#include "fs/tabs/tab_serial.h"
#include "ui/panes/pane_area_hit.h"
#include "ui/panes/pane_insert.h"
#include "ui/panes/pane_tree.h"
#include "ui/sidebar/sidebar_geometry.h"
#include "ui/sidebar/sidebar_hit.h"
#include "ui/sidebar/sidebar_panels.h"
#include "ui/sidebar/sidebar_table.h"
#include "ui/tabs/close_tabs.h"
#include "ui/tabs/tab_strip_layout.h"

namespace quorin::ui {

namespace {

// All four edges count as inside, so a point on an edge shared by two panes matches both, and the
// search below takes the first.
bool contains(const Rect& r, float x, float y) {
  return x >= r.x && x <= r.x + r.width && y >= r.y && y <= r.y + r.height;
}

// Takes the tab out of its pane and leaves the pane as it is, even empty:
// the caller settles it once the tab has landed, so that the layout the
// drop was aimed at still holds while it lands.
fs::FileTab lift_tab(Pane& pane, std::size_t index) {
  fs::FileTab tab = std::move(pane.tabs[index]);
  pane.tabs.erase(pane.tabs.begin() + static_cast<std::ptrdiff_t>(index));
  // Keeps the same tab active when one before it leaves: with active 3 and index 1, active becomes
  // 2.
  if (pane.active > index) --pane.active;
  // Reached when the last tab was active and has left: of three tabs with active 2, two remain and
  // active becomes 1. An emptied pane keeps its old value.
  if (!pane.tabs.empty() && pane.active >= pane.tabs.size()) pane.active = pane.tabs.size() - 1;
  pane.hovered_tab.reset();
  return tab;
}

// Puts a tab whose landing failed back where it was.
void put_back(Pane& pane, std::size_t index, fs::FileTab tab) {
  // The index is capped in case the pane now holds fewer tabs than before; the returned tab
  // becomes the active one.
  const std::size_t at = std::min(index, pane.tabs.size());
  pane.tabs.insert(pane.tabs.begin() + static_cast<std::ptrdiff_t>(at), std::move(tab));
  pane.active = at;
}

// Hands the tab over by parking it in ui.pending_tab_transfer, with the folders whose child loads
// were still running, so that the receiver can know which loads were cut short.
void transfer_out(UiState& ui, const fs::TabContext& ctx, Pane& source, std::size_t index) {
  fs::FileTab tab = lift_tab(source, index);
  std::vector<std::string> folders;
  folders.reserve(tab.child_loads_in_flight.size());
  // The paths are copied before the loads are cancelled, while the in-flight list is still as the
  // tab left with it.
  for (const auto& load : tab.child_loads_in_flight) folders.push_back(load.first);
  fs::cancel_child_loads(tab);
  // Results of the loads this window started must not reach the tab where
  // it lands.
  tab.load_generation = fs::next_tab_serial();
  // The old token is cancelled before it is replaced; the other way round, the tab would leave
  // with its new token cancelled.
  tab.cancel_flag.cancel();
  tab.cancel_flag = base::CancelToken{};
  // Settling waits until the tab is out, and its result travels with the transfer. The source
  // reference must not be used after this.
  const bool reset = settle_pane_if_empty(ui, source.id, ctx);
  ui.pending_tab_transfer = PendingTabTransfer{std::move(tab), std::move(folders), reset};
}

// Moves a tab within its own strip, to the gap nearest the pointer. The pointer is made relative
// to the pane's left edge before the slot is looked up.
void reorder_in_strip(UiState& ui, Pane& pane, const PaneLayout& layout, const PaneRect& rect, std::uint32_t width,
                      std::size_t from) {
  const TabStripInsets insets = pane_strip_insets(layout, rect, width);
  const std::size_t slot = tab_insert_index(tab_strip_tabs(pane), static_cast<float>(ui.pointer_x) - rect.rect.x,
                                            rect.rect.width, insets.left, insets.right, pane.tab_strip_scroll);
  // The slot is counted with the tab still in place, so a move to the right loses one: from 1 to
  // slot 3 gives index 2, while from 3 to slot 1 gives 1. Slots 1 and 2 both leave tab 1 where it
  // is.
  std::size_t to = from < slot ? slot - 1 : slot;
  to = std::min(to, pane.tabs.size() - 1);
  if (to != from) {
    fs::FileTab tab = std::move(pane.tabs[from]);
    pane.tabs.erase(pane.tabs.begin() + static_cast<std::ptrdiff_t>(from));
    pane.tabs.insert(pane.tabs.begin() + static_cast<std::ptrdiff_t>(to), std::move(tab));
  }
  // Set even when the tab stayed put, so a drop on its own place still activates it and scrolls it
  // into view.
  pane.active = to;
  pane.reveal_tab = to;
}

// Lands the lifted tab with `land` (none: it failed and goes back), then
// settles the source pane and focuses the receiving one.
template <typename Land>
void move_tab(UiState& ui, const fs::TabContext& ctx, std::uint32_t source_id, std::size_t index, Land land) {
  Pane* source = find_pane_cached(ui, source_id);
  fs::FileTab tab = lift_tab(*source, index);
  std::optional<fs::FileTab> kept;
  const std::optional<std::uint32_t> receiver = land(std::move(tab), kept);
  if (!receiver) {
    // The pane is looked up again, because the landing attempt may have changed the pane tree
    // since the first lookup.
    if (kept) put_back(*find_pane_cached(ui, source_id), index, std::move(*kept));
    return;
  }
  settle_pane_if_empty(ui, source_id, ctx);
  ui.focused_pane_id = *receiver;
}

// A tab showing a sidebar section let go over the sidebar docks that
// section at the slot under the pointer (among a panel's tabs, as a new
// panel above or below one, or merged into one) and closes.
bool dock_section_tab(UiState& ui, const fs::TabContext& ctx, const PaneArea& area, const Pane& source,
                      std::size_t index, float x, float y) {
  const std::optional<SectionDock> dock = section_dock_at(ui, area, source.tabs[index].location, x, y);
  if (!dock) return false;
  drop_section_tab(*ui.sidebar, dock->kind, dock->target);
  show_section_kind(*ui.sidebar, dock->kind);
  ui.sidebar->session_dirty = true;
  // Closing comes last, since source and index describe the pane as it was before the tab went.
  close_tab_at(ui, source.id, index, ctx);
  return true;
}

}  // namespace

// Returns true on each path, even when nothing moved, so the caller repaints and the drag's
// visuals go away.
bool finish_tab_move(UiState& ui, const fs::TabContext& ctx, const PaneArea& area, const capture::TabMove& move) {
  const auto x = static_cast<float>(ui.pointer_x);
  const auto y = static_cast<float>(ui.pointer_y);
  // Cleared before the first return, so no outcome leaves the sidebar's drop marker behind.
  ui.pointer.companions.section_drop_slot.reset();
  Pane* source = find_pane_cached(ui, move.pane_id);
  // The pane or tab may have gone during the drag; the stored id and index are checked before use.
  if (source == nullptr || move.tab_index >= source->tabs.size()) return true;
  // The right and bottom limits are exclusive: in a window 800 wide, x 799 is inside and x 800 is
  // outside.
  const bool outside = x < 0.0F || y < 0.0F || x >= static_cast<float>(area.window_width) ||
                       y >= static_cast<float>(area.window_height);
  if (ui.pointer_over_other_window || outside) {
    // The flag is used up here, so it can't send the next dropped tab away too.
    ui.pointer_over_other_window = false;
    transfer_out(ui, ctx, *source, move.tab_index);
    return true;
  }
  if (dock_section_tab(ui, ctx, area, *source, move.tab_index, x, y)) return true;
  const PaneLayout layout = layout_panes(ui, area.content);
  const auto hovered = std::find_if(layout.rects.begin(), layout.rects.end(),
                                    [&](const PaneRect& r) { return contains(r.rect, x, y); });
  // This applies to the tab's own strip; a drop on another pane's strip goes on to the checks
  // below.
  if (hovered != layout.rects.end() && hovered->pane_id == move.pane_id && y - hovered->rect.y >= 0.0F &&
      y - hovered->rect.y <= source->tab_strip_height) {
    reorder_in_strip(ui, *source, layout, *hovered, area.window_width, move.tab_index);
    return true;
  }
  // Dividers are tested before pane bodies, because a point near a divider can lie in a pane as
  // well. The split must still be in the tree.
  if (const std::optional<SplitDivider> divider = divider_at(layout, x, y);
      divider && find_split(ui.pane_root, divider->split_id) != nullptr) {
    const SplitDirection direction = divider->stacked ? SplitDirection::Stacked : SplitDirection::SideBySide;
    move_tab(ui, ctx, move.pane_id, move.tab_index, [&](fs::FileTab tab, std::optional<fs::FileTab>&) {
      const auto id = insert_pane_into_chain_with_tab(ui, std::move(tab), *divider);
      // The panes along the divider's direction are evened out once the new one has its id.
      if (id) equalize_chain_around(ui.pane_root, *id, direction);
      return id;
    });
    return true;
  }
  // A lone tab in a lone pane has nowhere to go: splitting its pane would just leave an empty one
  // to settle.
  const bool several = std::holds_alternative<PaneSplit>(ui.pane_root.value) || source->tabs.size() > 1;
  if (hovered == layout.rects.end() || !several) return true;
  const SplitDropZone zone = split_drop_zone(*hovered, x, y);
  const std::uint32_t target = hovered->pane_id;
  if (zone.split) {
    const SplitDirection direction = zone.vertical ? SplitDirection::Stacked : SplitDirection::SideBySide;
    move_tab(ui, ctx, move.pane_id, move.tab_index, [&](fs::FileTab tab, std::optional<fs::FileTab>&) {
      return insert_pane_beside_with_tab(ui, std::move(tab), target, direction, zone.second_half,
                                         hovered->rect.width);
    });
  } else if (target == move.pane_id) {
    // A drop in the middle of its own pane moves nothing and just brings the tab to the front.
    source->active = move.tab_index;
    source->reveal_tab = move.tab_index;
  } else {
    move_tab(ui, ctx, move.pane_id, move.tab_index,
             [&](fs::FileTab tab, std::optional<fs::FileTab>& kept) -> std::optional<std::uint32_t> {
               // Looked up by id after the lift; if the pane is gone, the tab is handed back
               // through kept and returns to its old index.
               Pane* to = find_pane_cached(ui, target);
               if (to == nullptr) {
                 kept = std::move(tab);
                 return std::nullopt;
               }
               to->tabs.push_back(std::move(tab));
               to->active = to->tabs.size() - 1;
               to->reveal_tab = to->active;
               return target;
             });
  }
  return true;
}

}  // namespace quorin::ui
