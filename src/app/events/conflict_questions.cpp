#include "app/events/conflict_questions.h"

#include <vector>

#include "app/app_command.h"
#include "app/spawn_window.h"
#include "ops/file_job_list.h"
#include "ui/overlays/dialogs/paste_conflict_input.h"

namespace quorin::app {

void sync_conflict_questions(App& app) {
  if (app.windows.empty()) return;
  std::vector<ui::PasteConflictDialog*> dialogs;
  dialogs.reserve(app.windows.size());
  for (auto& w : app.windows) dialogs.push_back(&w->ui.paste_conflict_dialog);
  const std::size_t focused = focused_window_index(app);
  // Texts are shaped for the focused window's display.
  make_display_current(*app.windows[focused]);
  const std::vector<ops::FileJobRef> jobs = ops::file_jobs_snapshot();
  const std::vector<bool> changed = ui::sync_paste_conflict_dialogs(dialogs, focused, jobs, app.fonts);
  for (std::size_t i = 0; i < changed.size(); ++i) {
    if (changed[i]) app.windows[i]->window->request_redraw();
  }
}

}  // namespace quorin::app
