#pragma once

#include "ui/window/ui_state.h"

namespace quorin::ui {

// A file system was mounted or unmounted: the next frame builds the
// Storage rows from the mount table as it is now.
void follow_volume_changes(UiState& ui);

}  // namespace quorin::ui
