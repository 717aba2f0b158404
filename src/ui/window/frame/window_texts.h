#pragma once

#include "text/font_context.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// Shapes every fixed text of a window's state, owner by owner, and its
// shared labels; run when the state is built.
void shape_all_ui_texts(UiState& ui, text::FontContext& fonts);

}  // namespace quorin::ui
