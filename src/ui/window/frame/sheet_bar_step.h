#pragma once

#include "text/font_context.h"
#include "ui/views/preview/preview_frame_memory.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// The frame's step of the spreadsheet selection bar: the focused pane's
// spreadsheet view with a cell selection names the cells and shows the
// cursor cell's text; anything else clears the bar. True when it changed.
bool prepare_sheet_selection_bar(UiState& ui, const PreviewFrameMemory& memory, text::FontContext& fonts);

}  // namespace quorin::ui
