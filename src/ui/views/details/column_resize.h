#pragma once

#include "ui/kit/input/drag_capture.h"
#include "ui/views/file_view/pane.h"

namespace quorin::ui {

// One pointer move of a column-edge drag, the pointer `x` pane-relative.
// A growing column first takes the free room beside the columns, then
// squeezes the shown columns to its right in proportion to their widths at
// the press, none below 32 px; a shrinking one hands what it gives up to
// them the same way. The name column keeps at least 50 px, the others 32.
// True when a width changed.
bool drag_column_resize(Pane& pane, const capture::ColumnResize& resize, float x);

}  // namespace quorin::ui
