/*
 * Hands the UI state of the open windows to the UI layer, which settles the name-clash dialogs,
 * then redraws the windows it reports as changed.
 */
#include "app/events/conflict_questions.h"

#include <vector>

#include "app/app_command.h"
#include "app/spawn_window.h"
#include "ui/window/intake/conflict_questions.h"

namespace quorin::app {

void sync_conflict_questions(App& app) {
  if (app.windows.empty()) return;
  std::vector<ui::UiState*> windows;
  windows.reserve(app.windows.size());
  for (auto& w : app.windows) windows.push_back(&w->ui);
  const std::size_t focused = focused_window_index(app);
  // Texts are shaped for the focused window's display.
  make_display_current(*app.windows[focused]);
  // Flags come back by position, so index i must mean the same window in both lists.
  const std::vector<bool> changed = ui::sync_conflict_questions(windows, focused, app.fonts);
  for (std::size_t i = 0; i < changed.size(); ++i) {
    if (changed[i]) app.windows[i]->window->request_redraw();
  }
}

}  // namespace quorin::app
