#pragma once

#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// Whether the window's palette is open and shown.
bool palette_shown(const UiState& ui);

}  // namespace quorin::ui
