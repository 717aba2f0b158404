/*
 * Lays thumbnails out along a strip around a fractional gallery position, and turns pointer input
 * back into items or positions. Placement rests on strip_cell, whose thumbnail size and pitch feed
 * the item centres, the visible range and the scrollbar, so drawing and hit tests agree only when
 * given the same strip, side and font size. Pointer code carries those in a StripFrame, from which
 * the strip's rectangle is worked out afresh on each call. Nothing here changes the tab: new
 * positions are returned to the caller.
 */
#include "ui/views/gallery/gallery_strip.h"

#include <algorithm>
#include <cmath>

#include "store/settings/look_settings.h"
#include "ui/views/gallery/gallery_split.h"

namespace quorin::ui {

namespace {

constexpr float kStripMinThumb = 28.0F;
constexpr float kStripBarThickness = 5.0F;
constexpr float kWheelItemPx = 42.0F;

float along_start(const Rect& strip, bool vertical) { return vertical ? strip.y : strip.x; }
float along_length(const Rect& strip, bool vertical) { return vertical ? strip.height : strip.width; }

// The room for two label lines below a thumbnail.
float label_room(float font_size) { return 2.0F * font_size + 2.0F; }

}  // namespace

// Works backwards from the strip's thickness, less 28 px. Labels lie below the thumbnails, so they
// cost a horizontal strip thickness but lengthen a vertical strip's pitch. At font size 12, a
// horizontal strip 120 px high gives thumb 66 and pitch 76; a vertical one 94 px wide gives thumb
// 66 and pitch 102. The floor of 1 px keeps the pitch above zero for the divisions by it.
StripCell strip_cell(const Rect& strip, bool vertical, float font_size) {
  if (vertical) {
    const float thumb = std::max(1.0F, strip.width - 28.0F);
    return StripCell{thumb, thumb + label_room(font_size) + 10.0F};
  }
  const float thumb = std::max(1.0F, strip.height - 28.0F - 2.0F - 2.0F * font_size);
  return StripCell{thumb, thumb + 10.0F};
}

float strip_cross_center(const Rect& strip, bool vertical, float font_size) {
  if (vertical) return strip.x + strip.width / 2.0F;
  return strip.y + 14.0F + strip_cell(strip, false, font_size).thumb / 2.0F;
}

// The item whose index equals `position` lies in the middle of the strip; at position 4.5 the
// middle falls halfway between items 4 and 5.
StripPoint strip_item_center(const Rect& strip, bool vertical, std::size_t item, float position, float font_size) {
  const float along = along_start(strip, vertical) + along_length(strip, vertical) / 2.0F +
                      strip_cell(strip, vertical, font_size).pitch * (static_cast<float>(item) - position);
  const float cross = strip_cross_center(strip, vertical, font_size);
  return vertical ? StripPoint{cross, along} : StripPoint{along, cross};
}

StripItemScale strip_item_scale(std::size_t item, float position) {
  // The effect is complete 2.6 items away. At 1.3 items d is 0.5, giving size 0.85 and opacity
  // 0.725; from 2.6 on they stay at 0.7 and 0.45.
  const float d = std::min(1.0F, std::abs(static_cast<float>(item) - position) / 2.6F);
  return StripItemScale{1.0F - 0.3F * d, 1.0F - 0.55F * d};
}

StripRange strip_visible_range(const Rect& strip, bool vertical, std::size_t count, float position,
                               float font_size) {
  const StripCell cell = strip_cell(strip, vertical, font_size);
  // Counted in items to either side, with a thumbnail and one item to spare. A 760-px strip with
  // thumb 66 and pitch 76 reaches about 6.87 items, so position 10 of 100 gives [3, 18).
  const float reach = (along_length(strip, vertical) / 2.0F + cell.thumb) / cell.pitch + 1.0F;
  const auto n = static_cast<float>(count);
  const auto first = static_cast<std::size_t>(std::min(n, std::max(0.0F, std::trunc(position - reach))));
  const auto last = static_cast<std::size_t>(std::min(n, std::ceil(position + reach) + 1.0F));
  return StripRange{first, std::max(first, last)};
}

StripFrame strip_frame_of(const Tab& tab, const Rect& area, float bottom) {
  return StripFrame{.placement = StripPlacement{.side = tab.gallery_strip_side, .floating = tab.gallery_strip_sliding,
                                                .reveal = tab.gallery_strip_reveal},
                    .area = area,
                    .bottom = bottom,
                    .top_offset = tab.gallery_top_offset,
                    .thumb = gallery_thumbnail_size(tab),
                    .font_size = store::font_size()};
}

namespace {

Rect frame_strip(const StripFrame& frame) {
  return gallery_split_with(frame.placement, frame.area, frame.bottom, frame.top_offset, frame.thumb,
                            frame.font_size)
      .strip;
}

}  // namespace

std::optional<std::size_t> gallery_item_at(const StripFrame& frame, std::size_t count, float x, float y,
                                           float position) {
  // A floating strip takes no hits until it has all but slid out, so a thumbnail still sliding in
  // cannot be picked.
  if (count == 0 || (frame.placement.floating && frame.placement.reveal < kStripFullyOut)) return std::nullopt;
  const bool vertical = strip_is_vertical(frame.placement.side);
  const Rect strip = frame_strip(frame);
  const float font = frame.font_size;
  const float t = strip_cell(strip, vertical, font).thumb;
  const float cross = (vertical ? x : y) - strip_cross_center(strip, vertical, font);
  // The label counts as part of its item: it extends the hit area across a horizontal strip here,
  // and along a vertical one in `reach_after` below.
  const float cross_after = vertical ? t / 2.0F : t / 2.0F + label_room(font);
  if (cross < -t / 2.0F || cross > cross_after) return std::nullopt;

  const StripRange range = strip_visible_range(strip, vertical, count, position, font);
  std::optional<std::size_t> best;
  float best_distance = 0.0F;
  for (std::size_t i = range.first; i < range.last; ++i) {
    const StripPoint center = strip_item_center(strip, vertical, i, position, font);
    const float d = vertical ? y - center.y : x - center.x;
    const float h = strip_item_scale(i, position).size * t / 2.0F;
    const float reach_after = vertical ? t / 2.0F + label_room(font) : h;
    if (d < -h || d > reach_after) continue;
    // The nearest centre wins; the strict comparison keeps the lower index on a tie.
    if (!best || std::abs(d) < best_distance) {
      best = i;
      best_distance = std::abs(d);
    }
  }
  return best;
}

std::optional<StripTrack> strip_scrollbar_track(const Rect& strip, bool vertical, std::size_t count,
                                                float font_size) {
  if (count < 2) return std::nullopt;
  const float length = along_length(strip, vertical);
  const float track = std::max(0.0F, length - 16.0F);
  if (track <= kStripMinThumb) return std::nullopt;
  // The thumb's share is the cells that fit over the item count. With 760 px and pitch 76, 10 fit:
  // 100 items give a 74.4-px thumb on the 744-px track, while 1000 would give 7.4 px and get the
  // 28-px minimum.
  const float shown = std::max(1.0F, std::ceil(length / strip_cell(strip, vertical, font_size).pitch));
  const float share = std::min(1.0F, shown / static_cast<float>(count));
  return StripTrack{along_start(strip, vertical) + 8.0F, track, std::min(track, std::max(kStripMinThumb, share * track))};
}

std::optional<StripScrollbar> strip_scrollbar(const Rect& strip, std::uint8_t side, std::size_t count,
                                              float position, float font_size) {
  const bool vertical = strip_is_vertical(side);
  const auto track = strip_scrollbar_track(strip, vertical, count, font_size);
  if (!track) return std::nullopt;
  // A track exists only for two or more items, so the divisor is at least 1.
  const float progress = std::clamp(position / static_cast<float>(count - 1), 0.0F, 1.0F);
  const float thumb_start = track->start + (track->length - track->thumb) * progress;
  float cross = 0.0F;
  // The bar hugs the strip's outer edge with 3 px to spare; at the bottom and right, the 8 px are
  // that gap plus the bar's thickness.
  switch (side) {
    case 0: cross = strip.y + strip.height - 8.0F; break;
    case 1: cross = strip.y + 3.0F; break;
    case 2: cross = strip.x + 3.0F; break;
    default: cross = strip.x + strip.width - 8.0F; break;
  }
  if (vertical) {
    return StripScrollbar{Rect{cross, track->start, kStripBarThickness, track->length},
                          Rect{cross, thumb_start, kStripBarThickness, track->thumb}};
  }
  return StripScrollbar{Rect{track->start, cross, track->length, kStripBarThickness},
                        Rect{thumb_start, cross, track->thumb, kStripBarThickness}};
}

std::optional<float> strip_position_from_drag(const StripFrame& frame, std::size_t count, float pointer,
                                              float grab) {
  const bool vertical = strip_is_vertical(frame.placement.side);
  const auto track = strip_scrollbar_track(frame_strip(frame), vertical, count, frame.font_size);
  if (!track) return std::nullopt;
  // The thumb can fill the whole track, leaving no travel; the floor avoids a division by zero.
  const float free = std::max(0.001F, track->length - track->thumb);
  return static_cast<float>(count - 1) * std::clamp((pointer - grab - track->start) / free, 0.0F, 1.0F);
}

float gallery_wheel(const Tab& tab, bool precise, float dx, float dy) {
  // Also keeps size() - 1 below from wrapping round.
  if (tab.rows.empty()) return tab.gallery_target;
  const bool horizontal_strip = !strip_is_vertical(tab.gallery_strip_side);
  float delta = 0.0F;
  // The stronger axis scrolls whichever way the strip runs, so an upright wheel moves a horizontal
  // strip too; only a tie goes by the strip's own axis.
  if (std::abs(dx) == std::abs(dy)) {
    delta = horizontal_strip ? dx : dy;
  } else {
    delta = std::abs(dx) > std::abs(dy) ? dx : dy;
  }
  // A line of a wheel notch is three UI lines of pixels.
  const float pixels = precise ? delta : delta * 3.0F * (store::font_size() + 8.0F * store::spacing());
  const float last = static_cast<float>(tab.rows.size() - 1);
  // Positive deltas lead to lower positions. At font size 12 and spacing 1, one line is 60 px, or
  // about 1.43 items.
  return std::clamp(tab.gallery_target - pixels / kWheelItemPx, 0.0F, last);
}

}  // namespace quorin::ui
