/*
 * Gathers each window's paste conflict dialog and a snapshot of the file jobs, and hands both to
 * sync_paste_conflict_dialogs.
 */
#include "ui/window/intake/conflict_questions.h"

#include "ops/jobs/file_job_list.h"
#include "ui/overlays/dialogs/paste_conflict_input.h"

namespace quorin::ui {

std::vector<bool> sync_conflict_questions(std::span<UiState* const> windows, std::size_t focused,
                                          text::FontContext& fonts) {
  // Kept in the order of `windows`, so `focused` picks the same window in both.
  std::vector<PasteConflictDialog*> dialogs;
  dialogs.reserve(windows.size());
  for (UiState* ui : windows) dialogs.push_back(&ui->paste_conflict_dialog);
  const std::vector<ops::FileJobRef> jobs = ops::file_jobs_snapshot();
  return sync_paste_conflict_dialogs(dialogs, focused, jobs, fonts);
}

}  // namespace quorin::ui
