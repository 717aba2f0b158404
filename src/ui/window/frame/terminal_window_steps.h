#pragma once

#include "text/font_context.h"
#include "ui/views/file_view/pane_layout.h"

namespace quorin::ui {

struct UiState;

// Brings every terminal tab of the window up to date before painting: cell
// size measured, the shown terminals fitted to their panes, every
// terminal's output pumped, header and notice texts and changed rows
// shaped. True while a terminal still has output or input waiting, so
// another frame is due.
bool prepare_terminal_panes(UiState& ui, const PaneLayout& layout, text::FontContext& fonts);

}  // namespace quorin::ui
