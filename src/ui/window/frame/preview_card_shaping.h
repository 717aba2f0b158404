#pragma once

#include <cstddef>

#include "text/font_context.h"
#include "ui/views/panes/pane_layout.h"
#include "ui/views/preview/preview_frame_memory.h"
#include "ui/window/ui_state.h"

namespace quorin::ui {

// The frame's shaping of the text and sheet cards the panes show, before
// anything paints: each shown text prepares the lines around its visible
// rows, each shown sheet its letters, names and notes and the cell labels
// around its visible rows. What is already prepared is kept, so a steady
// frame shapes nothing. Returns the texts shaped.
std::size_t shape_shown_preview_cards(UiState& ui, const PreviewFrameMemory& memory, const PaneLayout& layout,
                                      text::FontContext& fonts);

}  // namespace quorin::ui
