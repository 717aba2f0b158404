#pragma once

#include "ui/kit/labels/tab_label.h"
#include "ui/window/input/pane_press.h"
#include "ui/kit/geometry/rect.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// A pointer move while a drag capture is active (the pointer position is
// already stored): a divider or a column edge follows the pointer; a pressed tab, file or
// rubber band becomes a drag once the pointer is 6 px from the press, and
// a starting file drag or rubber band drops what its press armed for the
// release. `area` is where the panes are laid out, in a window of its size. True when a repaint
// is needed.
// `shape_label` shapes the label a starting file drag shows.
bool drag_update(UiState& ui, const PaneArea& area, const ui::LabelShaper& shape_label = {});
// The same for a window that ends where `content` does.
bool drag_update(UiState& ui, const Rect& content, const ui::LabelShaper& shape_label = {});

}  // namespace quorin::ui
