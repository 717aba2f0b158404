#pragma once

#include "ui/views/panes/tab_context.h"
#include "ui/window/ui_state.h"

namespace quorin::ui {

// Shapes each preview tab's chip ("◈ Following group 2", "◈ Following
// window 1 · group 1", …) anew when its text changed: a group of this
// window is numbered by its place on screen, one of another window by the
// numbers the preview last took from it. True when a chip changed.
bool refresh_preview_chips(UiState& ui, const TabContext& ctx);

}  // namespace quorin::ui
