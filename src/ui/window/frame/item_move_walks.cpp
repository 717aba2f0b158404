/*
 * Carries grid items from their old slots to new ones across the pane tree. `animate_item_moves`
 * moves running travels on, and `sync_item_moves` compares the slots drawn now with each shown
 * tab's table. `clear_one_frame_flags` has to come after the sync, which reads `relabelled` to
 * take new slots without a glide.
 */
#include "ui/window/frame/item_move_walks.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "ui/chrome/pane_paint/file_view_pane.h"
#include "ui/views/file_view/item_moves.h"
#include "ui/views/file_view/pane_walk.h"

namespace quorin::ui {

namespace {

// Reflows that another animation already carries frame by frame, and the
// one of new text sizes.
bool moved_by_other_animation(const Tab& tab) {
  // A shown level within 0.001 of the whole icon level counts as arrived.
  return tab.relabelled || tab.group_animation.has_value() ||
         std::fabs(tab.shown_icon_level - static_cast<float>(tab.icon_level)) > 1e-3F;
}

}  // namespace

bool animate_item_moves(PaneNode& root, float dt) {
  bool moving = false;
  walk_tabs(root, [&](Tab& tab) { moving |= animate_item_moves(tab.item_moves, dt); });
  return moving;
}

bool sync_item_moves(PaneNode& root, std::span<const PaneRect> rects) {
  bool started = false;
  walk_panes(root, [&](Pane& pane) {
    const auto shown = std::ranges::find(rects, pane.id, &PaneRect::pane_id);
    for (std::size_t i = 0; i < pane.tabs.size(); ++i) {
      // With its table emptied, a tab shown again has no old slots to travel from.
      if (i != pane.active || shown == rects.end()) pane.tabs[i].item_moves.items.clear();
    }
    if (shown == rects.end() || pane.tabs.empty()) return;
    const std::vector<DrawnSlot> slots = drawn_item_slots(pane, shown->rect);
    Tab& tab = active_tab(pane);
    started |= sync_item_moves(tab.item_moves, slots, moved_by_other_animation(tab));
  });
  return started;
}

void clear_one_frame_flags(PaneNode& root) {
  walk_panes(root, [](Pane& pane) {
    if (!pane.tabs.empty()) active_tab(pane).relabelled = false;
  });
}

}  // namespace quorin::ui
