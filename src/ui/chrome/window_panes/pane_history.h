#pragma once

#include <cstddef>

#include "ui/views/file_view/pane.h"

namespace quorin::ui {

// The back/forward drop-down of a pane; each does nothing while it is
// closed.
// Highlights the first row (direction < 0) or the last and shows it.
void history_jump(Pane& pane, int direction);
// Moves the highlight by delta rows, stopping at the ends.
void history_move(Pane& pane, int delta);
// Highlights the row at the index (the last row past the end) and shows it.
void history_highlight_row(Pane& pane, std::size_t row);
// Closes the drop-down and forgets its highlight and scroll.
void close_history_dropdown(Pane& pane);
// The scroll that shows the row of a history index; 0 when it has none.
std::size_t history_scroll_for(const Pane& pane, std::size_t history_index);

}  // namespace quorin::ui
