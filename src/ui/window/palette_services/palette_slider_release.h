#pragma once

#include "text/font_context.h"

namespace quorin::ui {

struct UiState;

// The release: the dragged value is stored and the drag ends; true when a
// drag was running.
bool finish_list_slider_drag(UiState& ui, text::FontContext& fonts);
// The primary release over the palette: a slider drag is stored and a
// scrollbar drag ends. True when a drag ended.
bool end_palette_pointer_drags(UiState& ui, text::FontContext& fonts);

}  // namespace quorin::ui
