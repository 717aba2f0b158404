#pragma once

#include "ui/views/details/window_column_sets.h"
#include "ui/kit/input/drag_capture.h"
#include "ui/views/file_view/pane.h"

namespace quorin::ui {

// One pointer move of a pressed column header, the pointer `x`, `y`
// pane-relative. The header starts following the pointer once it is 6 px
// from the press; from then on it trades places with a shown neighbour
// whose middle it has passed, and the new order becomes the window's
// column set in `sets` (folders or This PC, by what the pane shows). True
// when a repaint is needed: always once the move started.
bool drag_column_move(const WindowColumnSets& sets, Pane& pane, capture::ColumnMove& move, float x, float y,
                      float pane_width, float pane_height);

// The release of a moved header: the columns glide to the places the
// order the drag reached gives them, the dragged one from where the
// pointer (`x`, pane-relative) let it go.
void settle_column_move(Pane& pane, ColumnKind kind, float x, float pane_width, float pane_height);

}  // namespace quorin::ui
