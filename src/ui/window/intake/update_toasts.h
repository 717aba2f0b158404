#pragma once

// The check thread posts its result and reads the staged state through
// these; the window shows the result below.
#include "ui/overlays/palette/update/staged_update.h"
#include "ui/overlays/palette/update/update_slots.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// Shows what an update check found in the window, as the UI thread takes it
// from the check slot: a newer version becomes the known record and a toast
// with "Download" (or "Update Now" where the program can replace itself);
// "up to date" forgets the record; a failed check and a staged update have
// toasts of their own. The slots tell whether an update installs in place.
void show_update_check_result(UiState& ui, const UpdateCheckResult& result, UpdateSlots& slots);

}  // namespace quorin::ui
