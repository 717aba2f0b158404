/*
 * Runs one pass of folder reloads over a window's panes; the pending drop request and the last
 * seen Trash generation stay in UiState between calls.
 */
#include "ui/window/intake/disk_changes.h"

#include <algorithm>

#include "ops/jobs/file_job_list.h"
#include "ui/chrome/tabs/pane_reloads.h"
#include "ui/window/walks/tab_changes.h"

namespace quorin::ui {
namespace {

bool any_file_job_running() {
  return std::ranges::any_of(ops::file_jobs_snapshot(),
                             [](const ops::FileJobRef& job) { return !ops::is_finished(job->state()); });
}

}  // namespace

void follow_disk_changes(UiState& ui, const TabContext& ctx) {
  reload_focused_pane(window_panes(ui), ctx);
  // A file drop changed folders other panes may show.
  if (ui.drop_refresh) {
    reload_panes_showing(window_panes(ui), ui.drop_refresh->folders, ctx);
    // Any unfinished job keeps the request for the next call, not only the job the drop started.
    if (!any_file_job_running()) ui.drop_refresh.reset();
  }
  refresh_vanished_folders(window_panes(ui), ctx);
  if (const std::uint64_t trash = ops::trash_generation(); trash != ui.seen_trash_generation) {
    // Remembered so that an unchanged Trash is not listed again.
    ui.seen_trash_generation = trash;
    reload_trash_tabs(ui.pane_root, ctx);
  }
}

}  // namespace quorin::ui
