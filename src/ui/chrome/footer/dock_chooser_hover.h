#pragma once

#include "ui/chrome/nav/toolbar_layout.h"
#include "ui/views/file_view/pane.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// What the pointer at pane-local (x, y) means to a pane's side-panel toggle
// and its dock-side chooser.
struct DockChooserHover {
  bool toggle = false;          // on the toggle
  bool open = false;            // the chooser is wanted open
  std::uint8_t hot = 255;       // the dock button under the pointer
  bool operator==(const DockChooserHover&) const = default;
};
// The chooser is wanted while the pointer is on the toggle or, once its
// buttons have begun to show, anywhere on their column: from 4 px above
// the top button down to the footer row's bottom, 4 px wider on each side.
DockChooserHover dock_chooser_hover(const ToolbarLayout& toolbar, float reveal, float x, float y);

}  // namespace quorin::ui
