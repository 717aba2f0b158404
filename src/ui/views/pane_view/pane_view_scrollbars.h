#pragma once

#include <optional>

#include "gpu/draw_list.h"
#include "ui/kit/input/drag_capture.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/file_view/pane_layout.h"
#include "ui/kit/paint/scrollbar_geometry.h"
#include "ui/kit/scrollbars/scrollbar_key.h"

namespace quorin::ui {

// What the pointer does to the window's scroll bars: the drag it holds and
// the bar it rests on.
struct ScrollbarPointer {
  const DragCapture& capture;
  const std::optional<ScrollbarKey>& hovered;
};

// The vertical bar of the pane's details or icons list, pane-local, as it
// is drawn; none for the other views and while the list fits.
std::optional<VerticalScrollbar> list_view_scrollbar(const Pane& pane, float pane_width, float pane_height);

// The bars of the pane's active file view after its body: one vertical bar
// for the details and icons views, one per column and the horizontal bar
// in the columns view.
void draw_view_scrollbars(const ScrollbarPointer& pointer, gpu::DrawList& list, const Pane& pane,
                          const PaneRect& pane_rect);

}  // namespace quorin::ui
