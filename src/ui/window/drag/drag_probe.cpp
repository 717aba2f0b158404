/*
 * Turns a press into a drag once the pointer is 5 px away from it, and keeps it one even if the
 * pointer comes back.
 */
#include "ui/window/drag/drag_probe.h"

namespace quorin::ui {

namespace {
constexpr float kDragDistanceSquared = 25.0F;  // 5 px
}

bool drag_probe_move(DragProbe& probe, float x, float y) {
  probe.x = x;
  probe.y = y;
  if (!probe.dragging) {
    const float dx = x - probe.press_x;
    const float dy = y - probe.press_y;
    probe.dragging = dx * dx + dy * dy >= kDragDistanceSquared;
  }
  return probe.dragging;
}

}  // namespace quorin::ui
