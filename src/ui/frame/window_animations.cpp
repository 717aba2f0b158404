/*
 * Moves a window's animations forward by one frame and reports whether any is still running, so
 * the caller can tell if another frame is needed. animate_window walks the pane tree for split
 * ratios, then the context menu and overlays, then the tree again for each pane's pop-ups,
 * transitions and group folds. Every part must run on every frame, so results are gathered with |=
 * or stored before an ||, never in a way that skips a call.
 */
#include "ui/frame/window_animations.h"

#include "fs/rows/view_rows.h"
#include "store/settings/animation.h"
#include "ui/frame/animation.h"
#include "ui/overlay/overlay_animations.h"
#include "ui/panes/pane.h"
#include "ui/ui_state.h"

namespace quorin::ui {

namespace {

// Split ratios spring toward their targets; a swap's offset springs to 0.
bool animate_splits(PaneNode& node, float step) {
  // A leaf has no split, which ends the recursion.
  PaneSplit* split = node.split();
  if (split == nullptr) return false;
  bool moving = false;
  // The speed is tested as well as the position: a spring can pass exactly through its target
  // while still moving, and must not be stopped there.
  if (split->current_ratio != split->ratio || split->ratio_velocity != 0.0F) {
    moving |= spring_step(split->current_ratio, split->ratio_velocity, split->ratio, step, 0.35F);
  }
  if (split->swap_progress != 0.0F || split->swap_velocity != 0.0F) {
    moving |= spring_step(split->swap_progress, split->swap_velocity, 0.0F, step, 0.28F);
  }
  moving |= animate_splits(*split->first, step);
  moving |= animate_splits(*split->second, step);
  return moving;
}

// Open levels run between 0 and 1, so a menu reopened while closing carries on from where it is.
bool ease_open_level(float& level, bool open, float k) {
  return slide_towards(level, open ? 1.0F : 0.0F, k, 0.001F);
}

// A transition progress runs to 1 and lands there from 0.999 on.
bool ease_progress(float& progress, float k) {
  // Each step covers the share k of what is left: with k at 0.5, progress goes 0, 0.5, 0.75. That
  // alone would approach 1 without a clear end, hence the jump from 0.999. The landing step still
  // returns true, so the finished state gets its own frame.
  if (progress >= 1.0F) return false;
  progress += k * (1.0F - progress);
  if (progress >= 0.999F) progress = 1.0F;
  return true;
}

bool animate_pane(Pane& pane, float step) {
  const float popup_k = slide_factor(step, 0.05F, step);
  const float transition_k = slide_factor(step, 0.085F, step);
  bool moving = false;
  moving |= ease_open_level(pane.view_options.open_level, pane.view_options.open, popup_k);
  moving |= ease_open_level(pane.sort_menu.open_level, pane.sort_menu.open, popup_k);
  moving |= ease_open_level(pane.group_menu.open_level, pane.group_menu.open, popup_k);
  moving |= ease_open_level(pane.variant_menu.open_level, pane.variant_menu.open, popup_k);
  moving |= ease_progress(pane.view_change.progress, transition_k);
  moving |= ease_progress(pane.sort_change.progress, transition_k);
  moving |= ease_progress(pane.group_change.progress, transition_k);
  moving |= ease_progress(pane.variant_change.progress, transition_k);
  return moving;
}

// A group fold moves linearly over 0.18 s. When it ends, the record goes;
// a closed group is remembered as folded for its folder and the rows are
// rebuilt without it.
bool animate_group_fold(fs::FileTab& tab, float frame_time, const fs::TabContext& ctx) {
  if (!tab.group_animation) return false;
  fs::GroupFoldAnimation& fold = *tab.group_animation;
  // Everything below runs once, on the frame the fold arrives.
  if (store::animate_towards(fold.progress, fold.target, frame_time, 0.18F, 0.0001F)) return true;
  const bool closed = fold.target <= 0.5F;
  // Uses `fold`, which refers into group_animation, so it must come before the reset. The rebuild
  // comes last because it has to see both the remembered group and the missing record.
  if (closed) tab.folded_groups[fold.folder].insert(fold.key);
  tab.group_animation.reset();
  if (closed) fs::rebuild_and_relabel(tab, ctx);
  return false;
}

bool animate_tabs(Pane& pane, float frame_time, const fs::TabContext& ctx) {
  bool moving = false;
  // Covers background tabs too, so a fold begun before switching tabs still finishes and is
  // remembered.
  for (fs::FileTab& tab : pane.tabs) moving |= animate_group_fold(tab, frame_time, ctx);
  return moving;
}

// A node is either a pane or a split, so once leaf() gives none, split() can be dereferenced.
// Group folds get the plain frame time, the other pane animations the animation step.
bool animate_panes(PaneNode& node, const FrameStep& step, const fs::TabContext& ctx) {
  if (Pane* pane = node.leaf()) {
    const bool moving = animate_pane(*pane, step.animation_step);
    // animate_tabs stands left of the || because it would be skipped on its right whenever the
    // pane is moving; the split's second half below is placed first for the same reason.
    return animate_tabs(*pane, step.dt, ctx) || moving;
  }
  PaneSplit& split = *node.split();
  const bool first = animate_panes(*split.first, step, ctx);
  return animate_panes(*split.second, step, ctx) || first;
}

// The pop-up menu springs open and closed; whoever opens or closes it sets
// where the spring starts.
bool animate_context_menu(ContextMenu& menu, float step) {
  const float target = menu.open ? 1.0F : 0.0F;
  if (menu.open_anim == target && menu.open_anim_velocity == 0.0F) return false;
  // Opening and closing use different spring times, 0.22 and 0.16.
  return spring_step(menu.open_anim, menu.open_anim_velocity, target, step, menu.open ? 0.22F : 0.16F);
}

}  // namespace

bool animate_window(UiState& ui, const FrameStep& step, const fs::TabContext& ctx) {
  bool moving = animate_splits(ui.pane_root, step.animation_step);
  moving |= animate_context_menu(ui.context_menu, step.animation_step);
  moving |= animate_overlays(ui, step);
  moving |= animate_panes(ui.pane_root, step, ctx);
  // The picker's pane is not part of the tree under pane_root, so the walk above does not reach
  // it.
  if (ui.picker) {
    moving |= animate_pane(ui.picker->pane, step.animation_step);
    moving |= animate_tabs(ui.picker->pane, step.dt, ctx);
  }
  return moving;
}

}  // namespace quorin::ui
