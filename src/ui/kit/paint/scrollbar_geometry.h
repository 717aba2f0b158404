#pragma once

#include <optional>

namespace quorin::ui {

// A list's vertical scrollbar: the track at the list's right edge and the
// thumb inside it.
struct VerticalScrollbar {
  float track_x = 0, track_y = 0, track_width = 0, track_height = 0;
  float thumb_y = 0, thumb_height = 0;
};

// The scrollbar of a list scrolled by `offset` whose content is
// `content_height` high, in a view ending at `view_height` with its track
// from `top` down to `bottom_inset` (and 4 × spacing) above that end. None
// when the track would be 28 px or less or the content fits it.
std::optional<VerticalScrollbar> scrollbar_thumb(float offset, float content_height, float right_edge_x,
                                                 float view_height, float bottom_inset, float top, float spacing);

// Whether the point lies on a shown track (its left and top edges
// included, its right and bottom ones not).
bool point_in_scrollbar(const std::optional<VerticalScrollbar>& scrollbar, float x, float y);

// Dragging the thumb with the pointer at `pointer_y`: the offset it sets
// and the largest offset; (0, 0) without a scrollbar.
struct ScrollbarDrag {
  float offset = 0;
  float max_offset = 0;
};
ScrollbarDrag scrollbar_drag_offset(float pointer_y, float content_height, float right_edge_x, float view_height,
                                    float bottom_inset, float top, float spacing);

}  // namespace quorin::ui
