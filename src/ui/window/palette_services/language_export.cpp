/*
 * Runs the template export in two layers. The inner function writes the files and turns the result
 * into one activity record; the outer one reads that record back by its id to learn which folder
 * to offer the window. The folder thus reaches the window through the activity log, not through a
 * return value.
 */
#include "ui/window/palette_services/language_export.h"

#include <fmt/format.h>

#include "base/exit_log.h"
#include "store/activity/activity_log.h"
#include "store/app_data.h"
#include "store/locales/language_templates.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

ops::RecordedActivity export_language_templates_reported(i18n::Language current,
                                                         const std::optional<std::filesystem::path>& app_data_dir) {
  const store::TemplateExport exported = store::export_language_templates(current, app_data_dir);
  for (const std::string& error : exported.errors) base::exit_log(fmt::format("[i18n] template not written: {}", error));
  ops::ActivityPayload payload;
  if (exported.folder) payload.folder = exported.folder->string();
  for (const std::filesystem::path& file : exported.written) payload.names.push_back(file.string());
  const std::uint64_t written = exported.written.size();
  // Each template not written counts as failed; nothing written at all is
  // never reported as a success.
  std::uint64_t failed = exported.errors.size();
  // No files and no errors still needs an outcome, so 0 written with 0 errors is recorded as 0
  // succeeded and 1 failed.
  if (written == 0 && failed == 0) failed = 1;
  return ops::record_activity(store::ActivityKind::locale_out, written, failed, std::move(payload));
}

void export_language_templates_for(UiState& ui, i18n::Language current,
                                   const std::optional<std::filesystem::path>& app_data_dir) {
  const ops::RecordedActivity recorded = export_language_templates_reported(current, app_data_dir);
  // Without a recorded entry there is no id to look up, and the window keeps whatever pending
  // folder it had.
  if (!recorded.recorded) return;
  const std::optional<store::ActivityEntry> entry = store::activity_entry(recorded.id);
  // One written template is enough to offer the folder, even when others failed.
  if (entry && entry->succeeded > 0 && entry->folder) ui.pending_open_folder = *entry->folder;
}


}  // namespace quorin::ui
