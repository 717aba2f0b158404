#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

#include "ui/kit/scrollbars/scroll_marks.h"
#include "gpu/color.h"
#include "gpu/draw_list.h"
#include "ui/kit/input/drag_capture.h"
#include "ui/kit/geometry/rect.h"
#include "ui/kit/scrollbars/scrollbar_key.h"

namespace quorin::ui {

// The thumb's colour: the accent while this bar is dragged, the hover
// colour while the pointer is on it, else the idle colour.
gpu::Color view_scrollbar_thumb_colour(const DragCapture& capture, const std::optional<ScrollbarKey>& hovered,
                                       const ScrollbarKey& key);

// The 3-px mark of a row whose top is at `fraction` of the content,
// across the track and 1.5 px beyond each side of it.
Rect scroll_mark_rect(const Rect& track, float fraction, float x0, float y0);
// The marks' alpha: they never fade below 0.35.
float scroll_mark_alpha(float fade);

// The marks of the tab's marked rows on a track; `row_top` gives a row's
// top in the view's content.
void draw_scroll_marks(gpu::DrawList& list, const Rect& track, const ScrollMarks& marks, float content,
                       float x0, float y0, const std::function<float(std::uint32_t)>& row_top);

}  // namespace quorin::ui
