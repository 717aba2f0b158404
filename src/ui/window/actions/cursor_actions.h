#pragma once

#include <cstddef>

#include "ui/views/file_view/tab.h"

namespace quorin::ui {

// Moves the tab's cursor by a number of rows, kept within the rows; a tab
// without a cursor row starts on the first row. The range anchor is
// dropped and the cursor is scrolled into view. True when the cursor
// changed.
bool move_cursor_by(Tab& tab, std::ptrdiff_t rows);
// Moves the cursor to the first or the last row.
bool move_cursor_to_end(Tab& tab, bool to_last);

}  // namespace quorin::ui
