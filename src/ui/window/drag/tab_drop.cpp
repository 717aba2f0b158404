/*
 * Decides where a dragged tab lands and carries that out. `tab_drop_target` maps a window point to
 * a strip slot, a divider, a split of a pane or a whole pane, without changing anything.
 * `place_dropped_tab` then acts on such a target and returns the id of a pane. Panes may have
 * closed in between, so it looks its target up again and falls back to appending the tab to an
 * existing pane.
 */
#include "ui/window/drag/tab_drop.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "ui/chrome/window_panes/pane_area_hit.h"
#include "ui/chrome/window_panes/pane_insert.h"
#include "ui/chrome/tabs/tab_strip_layout.h"
#include "ui/kit/geometry/rect.h"
#include "ui/views/file_view/drop_file_tab.h"
#include "ui/views/file_view/pane_tree.h"

namespace quorin::ui {

namespace {

SplitDirection direction_of(bool stacked) { return stacked ? SplitDirection::Stacked : SplitDirection::SideBySide; }

// A start page shown alone gives way to the tab that lands there.
void drop_lone_start_page(Pane& pane) {
  if (!is_welcome_only(pane.tabs)) return;
  // The tabs are taken out of the pane first, so it is already empty while each old tab is handed
  // to `drop_file_tab`.
  std::vector<Tab> old = std::exchange(pane.tabs, {});
  for (Tab& gone : old) drop_file_tab(std::move(gone));
  pane.active = 0;
}

void insert_active(Pane& pane, std::size_t index, Tab tab) {
  drop_lone_start_page(pane);
  // Clamped only after the start page is gone: slot 1 beside a lone start page becomes 0 in the
  // emptied list.
  const std::size_t at = std::min(index, pane.tabs.size());
  pane.tabs.insert(pane.tabs.begin() + static_cast<std::ptrdiff_t>(at), std::move(tab));
  // The new tab becomes active and is marked for reveal, and the strip's press state is reset
  // because indexes from before the insertion may now mean other tabs.
  pane.active = at;
  pane.reveal_tab = at;
  pane.tab_strip_press = 0;
}

// Gives 0 when the pane is not in the current layout.
float laid_out_width(const UiState& ui, const PaneArea& area, std::uint32_t pane_id) {
  const std::optional<Rect> r = pane_rect_of(layout_panes(ui, area.content), pane_id);
  return r ? r->width : 0.0F;
}

}  // namespace

// The order of the tests sets the precedence: tab strip first, then divider, then the zones inside
// a pane. A divider's grab area can reach over a pane, so testing the zones earlier would hide it.
TabDropTarget tab_drop_target(const UiState& ui, const PaneArea& area, float x, float y) {
  if (x < 0.0F || y < 0.0F || x >= static_cast<float>(area.window_width) ||
      y >= static_cast<float>(area.window_height)) {
    return {};
  }
  // Used for points inside the window that hit neither a pane nor a divider, and when the hovered
  // pane cannot be found.
  const TabDropTarget focused{.kind = TabDropTarget::Kind::Pane, .pane_id = ui.focused_pane_id};
  const PaneLayout layout = layout_panes(ui, area.content);
  const auto hovered =
      std::ranges::find_if(layout.rects, [&](const PaneRect& r) { return touches_point(r.rect, x, y); });
  if (hovered != layout.rects.end()) {
    const Pane* pane = find_pane_cached(ui, hovered->pane_id);
    const float into = y - hovered->rect.y;
    if (pane == nullptr) return focused;
    if (into >= 0.0F && into <= pane->tab_strip_height) {
      const TabStripInsets insets = pane_strip_insets(layout, *hovered, area.window_width);
      const std::size_t index = tab_insert_index(tab_strip_tabs(*pane), x - hovered->rect.x, hovered->rect.width,
                                                 insets.left, insets.right, pane->tab_strip_scroll);
      return {.kind = TabDropTarget::Kind::Strip, .pane_id = pane->id, .index = index};
    }
  }
  if (const std::optional<SplitDivider> divider = divider_at(layout, x, y)) {
    return {.kind = TabDropTarget::Kind::Chain, .direction = direction_of(divider->stacked), .divider = *divider};
  }
  if (hovered == layout.rects.end()) return focused;
  const SplitDropZone zone = split_drop_zone(*hovered, x, y);
  // Where the zone asks for no split, the tab joins the hovered pane.
  if (!zone.split) return {.kind = TabDropTarget::Kind::Pane, .pane_id = hovered->pane_id};
  return {.kind = TabDropTarget::Kind::Split,
          .pane_id = hovered->pane_id,
          .direction = direction_of(zone.vertical),
          .after = zone.second_half};
}

std::uint32_t push_tab_into_pane(UiState& ui, std::uint32_t pane_id, Tab tab) {
  Pane* pane = find_pane_cached(ui, pane_id);
  // With an unknown id the tab goes to the tree's first leaf, so it always ends up in some pane.
  if (pane == nullptr) pane = &first_leaf(ui.pane_root);
  insert_active(*pane, pane->tabs.size(), std::move(tab));
  return pane->id;
}

std::uint32_t place_dropped_tab(UiState& ui, const TabDropTarget& target, Tab tab, const PaneArea& area) {
  using K = TabDropTarget::Kind;
  switch (target.kind) {
    case K::Strip:
      // If the pane has gone, the tab has not been moved from yet and goes on to the fallback at
      // the end.
      if (Pane* pane = find_pane_cached(ui, target.pane_id)) {
        insert_active(*pane, target.index, std::move(tab));
        return pane->id;
      }
      break;
    case K::Split:
      // Checked first: a failed insertion would release the tab.
      if (find_pane(ui.pane_root, target.pane_id) != nullptr) {
        // Measured before the insertion, while the layout still shows the pane at its undivided
        // width.
        const float width = laid_out_width(ui, area, target.pane_id);
        if (const auto id = insert_pane_beside_with_tab(window_panes(ui), std::move(tab), target.pane_id,
                                                        target.direction, target.after, width)) {
          return *id;
        }
        return ui.focused_pane_id;
      }
      break;
    case K::Chain:
      // Checked before the tab is moved, so a vanished split leads to the fallback with the tab
      // intact.
      if (split_chain_size(ui.pane_root, target.divider.split_id)) {
        if (const auto id =
                insert_pane_into_chain_with_tab(window_panes(ui), ui.pane_area_width, std::move(tab), target.divider)) {
          // The new pane joins a row or stack of panes, whose shares are evened out around it
          // along the divider's direction.
          equalize_chain_around(ui.pane_root, *id, target.direction);
          return *id;
        }
        return ui.focused_pane_id;
      }
      break;
    case K::Pane:
    case K::None: break;
  }
  // Each branch above that moves the tab also returns, so the tab is still whole here. A pane
  // target keeps its own id; every other kind that gets here uses the focused pane.
  return push_tab_into_pane(ui, target.kind == K::Pane ? target.pane_id : ui.focused_pane_id, std::move(tab));
}

}  // namespace quorin::ui
