#pragma once

#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// Copy of the focused pane's preview: its selected text, else its selected
// cells, becomes the clipboard's text. False when neither is selected.
bool copy_preview_selection(UiState& ui);

// Select All in a text preview that holds a selection: all its loaded
// text. False when the focused tab's text preview holds none.
bool select_all_preview_text(UiState& ui);

}  // namespace quorin::ui
