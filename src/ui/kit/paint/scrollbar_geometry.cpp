/*
 * Works out a vertical scrollbar from the view's and content's sizes, and a scroll offset from a
 * pointer position. Both directions start from the same track height, which also stands for the
 * visible part of the content. Drawing, hit testing and dragging agree only when given the same
 * insets and spacing.
 */
#include "ui/kit/paint/scrollbar_geometry.h"

#include <algorithm>

namespace quorin::ui {

namespace {

constexpr float kTrackWidth = 8.0F;
constexpr float kEdgeGap = 2.0F;
constexpr float kMinLength = 28.0F;

float track_height_of(float view_height, float bottom_inset, float top, float spacing) {
  return view_height - top - bottom_inset - 4.0F * spacing;
}

}  // namespace

std::optional<VerticalScrollbar> scrollbar_thumb(float offset, float content_height, float right_edge_x,
                                                 float view_height, float bottom_inset, float top, float spacing) {
  const float track = track_height_of(view_height, bottom_inset, top, spacing);
  // This also keeps the later steps sound: content_height − track is above 0 where it divides, and
  // the minimum thumb fits in the track.
  if (track <= kMinLength || content_height <= track) return std::nullopt;
  VerticalScrollbar bar;
  bar.track_x = right_edge_x - kTrackWidth - kEdgeGap;
  bar.track_y = top;
  bar.track_width = kTrackWidth;
  bar.track_height = track;
  // A 400-px track over 1600 px of content gives a 100-px thumb; over 16000 px it would be 10 and
  // is raised to 28.
  bar.thumb_height = std::min(std::max(track * track / content_height, kMinLength), track);
  const float fraction = std::clamp(offset / (content_height - track), 0.0F, 1.0F);
  bar.thumb_y = top + (track - bar.thumb_height) * fraction;
  return bar;
}

// Tests the whole track, not just the thumb; the right and bottom edges are outside.
bool point_in_scrollbar(const std::optional<VerticalScrollbar>& scrollbar, float x, float y) {
  if (!scrollbar) return false;
  const VerticalScrollbar& b = *scrollbar;
  return x >= b.track_x && x < b.track_x + b.track_width && y >= b.track_y && y < b.track_y + b.track_height;
}

ScrollbarDrag scrollbar_drag_offset(float pointer_y, float content_height, float right_edge_x, float view_height,
                                    float bottom_inset, float top, float spacing) {
  // Offset 0 will do, because only the track and the thumb's height are used and neither depends
  // on the offset.
  const auto bar = scrollbar_thumb(0, content_height, right_edge_x, view_height, bottom_inset, top, spacing);
  if (!bar) return {};
  const float max_offset = std::max(content_height - bar->track_height, 0.0F);
  const float travel = bar->track_height - bar->thumb_height;
  // The thumb's top edge follows the pointer: with a 400-px track, a 100-px thumb and 1600 px of
  // content, 150 px below the track's top is half of the travel, an offset of 600.
  const float fraction = travel > 0 ? std::clamp((pointer_y - bar->track_y) / travel, 0.0F, 1.0F) : 0.0F;
  return ScrollbarDrag{.offset = fraction * max_offset, .max_offset = max_offset};
}

}  // namespace quorin::ui
