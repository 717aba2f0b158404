#pragma once

#include <optional>

#include "ui/views/file_view/tab_context.h"
#include "ui/views/columns/columns_view_geometry.h"
#include "ui/kit/input/drag_capture.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/file_view/pane_local_press.h"
#include "ui/views/file_view/preview_panel_split.h"

namespace quorin::ui {

// The band the columns view's lists take in a pane whose body is `list`:
// below the header and its 4 x spacing gap, above the footer band.
ColumnsBand columns_band(const Pane& pane, const ListArea& list);

// The columns view's own controls, in this order: the horizontal
// scrollbar, a column's vertical scrollbar (both jump when pressed off the
// thumb and then hold it), the active column's resize grip (fits the column
// to its content, or gives back its width from before the fit), the
// preview-column toggle, a column's right edge (starts resizing it) and
// the preview column's edge. Drags hold the pointer through
// `pointer_capture`.
// None when the press goes on.
std::optional<bool> press_on_columns_view(DragCapture& pointer_capture, Pane& pane, const ui::TabContext& ctx,
                                          const PaneLocalPress& press, const ListArea& list);

}  // namespace quorin::ui
