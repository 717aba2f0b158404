#pragma once

#include "ui/views/file_view/tab_context.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// Escape in a folder view, the first that applies: a drag in progress is
// cancelled, the open activity panel closes, else the focused tab's
// selection is cleared. True when something changed.
bool cancel_or_clear(UiState& ui, const ui::TabContext& ctx);

}  // namespace quorin::ui
