#pragma once

#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// While the palette, a pop-up menu or the context menu is open, or a drag
// capture is active, the pane area shows no pointer feedback.
bool overlay_or_capture_active(const UiState& ui);

}  // namespace quorin::ui
