#pragma once

#include <cstdint>
#include <utility>

#include "term/terminal_layout.h"
#include "text/font_context.h"
#include "ui/panes/pane_layout.h"

namespace quorin::ui {

struct UiState;
struct Pane;

// The terminal cell measured from the monospace face, else 0.6 x and
// round(1.16 x) the UI font size.
std::pair<float, float> terminal_cell_size();
// Measures the cell at the UI font size and keeps it for terminal_cell_size.
void measure_terminal_cell(text::FontContext& fonts);

// The terminal body of a pane (below the tab strip, above the toolbar) and
// its grid layout.
term::TerminalGridLayout pane_terminal_layout(const Pane& pane, const Rect& pane_rect);

// Brings every terminal tab of the window up to date before painting: cell
// size measured, the shown terminals fitted to their panes, every
// terminal's output pumped, header and notice texts and changed rows
// shaped. True while a terminal still has output or input waiting, so
// another frame is due.
bool prepare_terminal_panes(UiState& ui, const PaneLayout& layout, text::FontContext& fonts);

// Whether a terminal of the window has output to show or a shell end to
// notice: the reader's wake then asks for a frame.
bool terminals_want_frame(UiState& ui);

}  // namespace quorin::ui
