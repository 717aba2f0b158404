#pragma once

#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// The column chooser's check marks and enabled states after a column was
// shown or hidden while it stays open.
void refresh_open_column_chooser(UiState& ui);

}  // namespace quorin::ui
