#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "i18n/language.h"
#include "ops/jobs/record_activity.h"

namespace quorin::ui {

struct UiState;

// Writes the language templates of the current language into the data
// folder's "locales" folder and reports it in the activity log and a
// toast: the number written with the folder and the files (the entry's
// location), or a failure when none was written.
ops::RecordedActivity export_language_templates_reported(i18n::Language current,
                                                         const std::optional<std::filesystem::path>& app_data_dir);

// The export as the palette row runs it for a window: a written folder also
// waits as the window's folder for the notice's "Open Folder" button.
void export_language_templates_for(UiState& ui, i18n::Language current,
                                   const std::optional<std::filesystem::path>& app_data_dir);

}  // namespace quorin::ui
