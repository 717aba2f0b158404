#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "ui/views/file_view/tab.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// The gallery info panel's content size and its two scrollbars.

// The shaped widths of one attribute line: its label and its value.
struct InfoAttributeWidths {
  float label = 0.0F;
  float value = 0.0F;
};

struct InfoContentSize {
  float width = 0.0F;
  float height = 0.0F;
  bool operator==(const InfoContentSize&) const = default;
};
// The wide arrangement (a panel above or below the image) lays the
// attributes side by side; the narrow one stacks them. `line` is the UI
// line height (font size + 8 x spacing).
InfoContentSize info_content_size(float title_width, std::span<const InfoAttributeWidths> attributes, bool wide,
                                  float line);

// The 5-px tracks along the panel's outer edges, 3 px in from them and 8 px
// in from both ends (a further 8 px when both bars show).
Rect info_hscroll_track(const Rect& info, std::uint8_t side, bool both_bars);
Rect info_vscroll_track(const Rect& info, std::uint8_t side, bool both_bars);

struct TrackThumb {
  float start = 0.0F;
  float length = 0.0F;
  bool operator==(const TrackThumb&) const = default;
};
// None when the track is 28 px or shorter or nothing is hidden.
std::optional<TrackThumb> track_thumb(float track_start, float track_length, float visible, float content,
                                      float scroll);

// Moves the info panel's scroll so the thumb's start follows the pointer
// (`pointer` less `grab`) along the track; true when an offset moved by
// 0.01 or more.
struct InfoScrollDrag {
  bool horizontal = false;
  float pointer = 0.0F;
  float grab = 0.0F;
};
bool drag_gallery_scrollbar(Tab& tab, const InfoScrollDrag& drag, const Rect& info,
                            const InfoContentSize& content);

// A wheel over the info panel (pixel deltas, positive dy towards the
// start): a panel above or below the image scrolls sideways by both deltas,
// one beside it by each along its axis. True when an offset moved by 0.01
// or more; the event then ends there.
bool wheel_gallery_info(Tab& tab, const Rect& info, const InfoContentSize& content, float dx, float dy);

}  // namespace quorin::ui
