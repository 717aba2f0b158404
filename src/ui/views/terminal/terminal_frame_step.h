#pragma once

#include <cstdint>
#include <utility>

#include "term/terminal_layout.h"
#include "text/font_context.h"
#include "ui/views/file_view/tab.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

struct Pane;

// The terminal cell measured from the monospace face, else 0.6 x and
// round(1.16 x) the UI font size.
std::pair<float, float> terminal_cell_size();
// Measures the cell at the UI font size and keeps it for terminal_cell_size.
void measure_terminal_cell(text::FontContext& fonts);

// The terminal body of a pane (below the tab strip, above the toolbar) and
// its grid layout.
term::TerminalGridLayout pane_terminal_layout(const Pane& pane, const Rect& pane_rect);

// Brings the terminal tabs of a pane laid out at `pane_rect` up to date
// before painting (the cell measured already): the active terminal fitted
// to the pane, every terminal's output pumped, the active one's header and
// notice texts and changed rows shaped. True while a terminal still has
// output or input waiting, so another frame is due.
bool prepare_terminal_pane(Pane& pane, const Rect& pane_rect, text::FontContext& fonts);

// Whether the tab is a terminal with output to show or a shell end to
// notice.
bool terminal_wants_frame(const Tab& tab);

}  // namespace quorin::ui
