#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "ui/views/file_view/tab.h"
#include "ui/views/gallery/gallery_split.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// The gallery's thumbnail strip: where each thumbnail lies around the
// current (fractional) gallery position, which one a point hits, and the
// strip's scrollbar. `font_size` is the UI font size the labels use.

struct StripPoint {
  float x = 0.0F;
  float y = 0.0F;
  bool operator==(const StripPoint&) const = default;
};

// A thumbnail's extent and the distance from one to the next.
struct StripCell {
  float thumb = 0.0F;
  float pitch = 0.0F;
};
StripCell strip_cell(const Rect& strip, bool vertical, float font_size);

float strip_cross_center(const Rect& strip, bool vertical, float font_size);
StripPoint strip_item_center(const Rect& strip, bool vertical, std::size_t item, float position, float font_size);

// Thumbnails shrink and fade with their distance from the current one.
struct StripItemScale {
  float size = 1.0F;
  float opacity = 1.0F;
};
StripItemScale strip_item_scale(std::size_t item, float position);

// The items to draw: [first, last).
struct StripRange {
  std::size_t first = 0;
  std::size_t last = 0;
  bool operator==(const StripRange&) const = default;
};
StripRange strip_visible_range(const Rect& strip, bool vertical, std::size_t count, float position,
                               float font_size);

// The strip of a gallery laid out in `area` (less `bottom`) with thumbnails
// of `thumb` px.
struct StripFrame {
  StripPlacement placement;
  Rect area;
  float bottom = 0.0F;
  float top_offset = 0.0F;
  float thumb = 0.0F;
  float font_size = 0.0F;
};
StripFrame strip_frame_of(const Tab& tab, const Rect& area, float bottom);

std::optional<std::size_t> gallery_item_at(const StripFrame& frame, std::size_t count, float x, float y,
                                           float position);

// The scrollbar along the strip: its track's start and length along the
// strip and its thumb's length; none for a single item or a short track.
struct StripTrack {
  float start = 0.0F;
  float length = 0.0F;
  float thumb = 0.0F;
};
std::optional<StripTrack> strip_scrollbar_track(const Rect& strip, bool vertical, std::size_t count,
                                                float font_size);
struct StripScrollbar {
  Rect track;
  Rect thumb;
  bool operator==(const StripScrollbar&) const = default;
};
std::optional<StripScrollbar> strip_scrollbar(const Rect& strip, std::uint8_t side, std::size_t count,
                                              float position, float font_size);
// The gallery position for the pointer's coordinate along the strip while
// the thumb is held `grab` px from its start; none without a scrollbar.
std::optional<float> strip_position_from_drag(const StripFrame& frame, std::size_t count, float pointer, float grab);

// The gallery target after a wheel motion over the strip (pixel deltas
// when `precise`, else lines); unchanged in an empty view.
float gallery_wheel(const Tab& tab, bool precise, float dx, float dy);

}  // namespace quorin::ui
