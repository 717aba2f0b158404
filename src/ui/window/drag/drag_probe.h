#pragma once

namespace quorin::ui {

// A press that may become a drag: it does once the pointer has moved 5 px
// from the press point, and stays a drag until the probe is replaced.
struct DragProbe {
  float press_x = 0;
  float press_y = 0;
  float x = 0;
  float y = 0;
  bool dragging = false;
};

// Records the pointer at (x, y); true while the probe is dragging.
bool drag_probe_move(DragProbe& probe, float x, float y);

}  // namespace quorin::ui
