/*
 * Steps the cursor pulse of each pane's active tab and resets the others, so a tab shown again
 * starts without an old pulse.
 */
#include "ui/window/frame/cursor_pulse_walk.h"

#include "ui/views/file_view/cursor_pulse.h"
#include "ui/views/file_view/pane_walk.h"

namespace quorin::ui {

bool animate_cursor_pulses(PaneNode& root, float dt) {
  bool moving = false;
  walk_panes(root, [&](Pane& pane) {
    for (std::size_t i = 0; i < pane.tabs.size(); ++i) {
      Tab& tab = pane.tabs[i];
      if (i != pane.active) {
        tab.cursor_pulse.reset();
        continue;
      }
      // The |= does not short-circuit, so later panes are stepped too.
      moving |= step_cursor_pulse(tab.cursor_pulse, tab.cursor, tab.load_generation, dt);
    }
  });
  return moving;
}

}  // namespace quorin::ui
