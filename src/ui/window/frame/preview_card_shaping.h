#pragma once

#include <cstddef>

#include "text/font_context.h"
#include "ui/views/file_view/pane_layout.h"
#include "ui/views/preview/preview_frame_memory.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// The frame's shaping of the text and sheet cards the panes show, before
// anything paints: each shown text prepares the lines around its visible
// rows, each shown sheet its letters, names and notes and the cell labels
// around its visible rows. What is already prepared is kept, so a steady
// frame shapes nothing. The first pane that shows a text in the frame
// decides whether it wraps (the `text_wrap` setting and the card's width);
// when that changes its wrapping, each tab showing it keeps the line at its
// top in view. Returns the texts shaped.
std::size_t shape_shown_preview_cards(UiState& ui, PreviewFrameMemory& memory, const PaneLayout& layout,
                                      text::FontContext& fonts);

}  // namespace quorin::ui
