/*
 * Walks the split tree once per frame and advances the springs stored in each split, reporting
 * whether another frame is needed.
 */
#include "ui/views/file_view/split_animations.h"

#include "ui/kit/paint/animation.h"
#include "ui/views/file_view/pane_node.h"

namespace quorin::ui {

bool step_split_animations(PaneNode& node, float frame_time) {
  PaneSplit* split = node.split();
  if (split == nullptr) return false;
  bool moving = false;
  // The velocity is checked too, because a spring can pass its target at speed.
  if (split->current_ratio != split->ratio || split->ratio_velocity != 0.0F) {
    moving |= spring_step(split->current_ratio, split->ratio_velocity, split->ratio, frame_time, 0.35F);
  }
  if (split->swap_progress != 0.0F || split->swap_velocity != 0.0F) {
    moving |= spring_step(split->swap_progress, split->swap_velocity, 0.0F, frame_time, 0.28F);
  }
  // The |= does not short-circuit, so both children step even when this split already moves.
  moving |= step_split_animations(*split->first, frame_time);
  moving |= step_split_animations(*split->second, frame_time);
  return moving;
}

}  // namespace quorin::ui
