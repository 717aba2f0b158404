#pragma once

namespace quorin::ui {

// A press as a pane's view sees it: the point in the pane's own
// coordinates, and the pane's size.
struct PaneLocalPress {
  float x = 0.0F;
  float y = 0.0F;
  float pane_width = 0.0F;
  float pane_height = 0.0F;
};

}  // namespace quorin::ui
