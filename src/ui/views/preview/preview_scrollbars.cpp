/*
 * Computes where the scrollbars of text and sheet cards lie and turns pointer positions on them
 * back into scroll offsets. Both card functions reduce their content to a shown fraction, a scroll
 * and a range, from which shared helpers build track and thumb. The order for a drag is
 * `scrollbar_axis_at` for the bar, `scrollbar_grab` for the hold on its thumb, then
 * `scroll_from_scrollbar` with that same grab. The last inverts the thumb placement done here, so
 * the two formulas must change together.
 */
#include "ui/views/preview/preview_scrollbars.h"

#include <algorithm>

#include "preview/text/text_view_rows.h"
#include "ui/kit/paint/digit_string.h"
#include "ui/views/preview/card_metrics.h"
#include "ui/views/preview/text_card_layout.h"

namespace quorin::ui {

namespace {

constexpr float kBarThickness = 5.0F;
constexpr float kInset = 2.0F;
constexpr float kShortestThumb = 24.0F;
// An overflow of half a pixel or less counts as fitting, so float rounding in the sums doesn't
// raise a bar.
constexpr float kLeastRange = 0.5F;

// The track length caps the minimum: a 200 px track showing a tenth gives max(24, 20) = 24, while
// a 15 px track gives a 15 px thumb that fills it.
float thumb_length(float track, float shown_fraction) {
  return std::min(track, std::max(kShortestThumb, std::clamp(shown_fraction, 0.0F, 1.0F) * track));
}

// A scroll beyond the range, as after the content shrank, pins the thumb to the track's end; a
// range of 0 gives 0 instead of a division by zero.
float along(float scroll, float range) { return range > 0 ? std::clamp(scroll / range, 0.0F, 1.0F) : 0.0F; }

// The thumb travels only `height - length`: with a height of 200, a fraction of 0.25 and a scroll
// of 30 out of 100, it is 50 long and starts 0.3 × 150 = 45 below `top`.
PreviewScrollbar vertical_bar(float x, float top, float height, float shown_fraction, float scroll, float range) {
  const float length = thumb_length(height, shown_fraction);
  return PreviewScrollbar{.track = Rect{x, top, kBarThickness, height},
                          .thumb = Rect{x, top + (height - length) * along(scroll, range), kBarThickness, length},
                          .range = range};
}

PreviewScrollbar horizontal_bar(float left, float y, float width, float shown_fraction, float scroll, float range) {
  const float length = thumb_length(width, shown_fraction);
  return PreviewScrollbar{.track = Rect{left, y, width, kBarThickness},
                          .thumb = Rect{left + (width - length) * along(scroll, range), y, length, kBarThickness},
                          .range = range};
}

std::optional<PreviewScrollbars> either(PreviewScrollbars bars) {
  if (!bars.vertical && !bars.horizontal) return std::nullopt;
  return bars;
}

}  // namespace

std::optional<PreviewScrollbars> text_card_scrollbars(const Rect& card, const preview::TextPreview& text,
                                                      float font_size, float digit_width, float scroll_x,
                                                      float scroll_y) {
  if (text.lines.empty() || !is_finite_rect(card)) return std::nullopt;
  PreviewScrollbars bars;
  const float shown = std::max(card.height - 2 * kCardPadding, 0.0F);
  // Height counts view rows, while the line number column below is sized from `lines.size()`; the
  // two counts are separate and must not be swapped.
  const float content =
      text_card_line_height(font_size) * static_cast<float>(preview::text_view_row_count(text));
  const float range_y = std::max(content - shown, 0.0F);
  // A range above the threshold also means `content` is above zero, so the division for the shown
  // fraction holds.
  if (range_y > kLeastRange && shown > 0) {
    bars.vertical = vertical_bar(card.x + card.width - kBarThickness - kInset, card.y + kCardPadding, shown,
                                 shown / content, scroll_y, range_y);
  }
  const float range_x = text_max_scroll_x(text.lines.size(), card.width, text.shaped_width, digit_width);
  const auto digits = static_cast<float>(decimal_digits(std::max<std::uint64_t>(text.lines.size(), 1)));
  const float left = card.x + kCardPadding + digit_width * digits + kCardPadding;
  const float width = card.x + card.width - kCardPadding - left;
  if (range_x > kLeastRange && text.shaped_width > 0 && width > 0) {
    bars.horizontal = horizontal_bar(left, card.y + card.height - kBarThickness - kInset, width,
                                     width / text.shaped_width, scroll_x, range_x);
  }
  return either(bars);
}

std::optional<PreviewScrollbars> sheet_card_scrollbars(const SheetCardLayout& l) {
  PreviewScrollbars bars;
  const Rect& g = l.grid;
  // The scroll range plus the grid's side gives back the whole length, header row or gutter
  // included, so the fraction compares like with like.
  if (l.max_scroll_y > kLeastRange) {
    bars.vertical = vertical_bar(g.x + g.width - kBarThickness - kInset, g.y, g.height,
                                 g.height / (l.max_scroll_y + g.height), l.scroll_y, l.max_scroll_y);
  }
  if (l.max_scroll_x > kLeastRange) {
    bars.horizontal = horizontal_bar(g.x, g.y + g.height - kBarThickness - kInset, g.width,
                                     g.width / (l.max_scroll_x + g.width), l.scroll_x, l.max_scroll_x);
  }
  return either(bars);
}

std::optional<std::uint8_t> scrollbar_axis_at(const PreviewScrollbars& bars, float x, float y) {
  // On a sheet card the two tracks cross in the grid's bottom right corner; the order of these
  // tests gives that corner to the vertical bar.
  if (bars.vertical && touches_point(bars.vertical->track, x, y)) return 0;
  if (bars.horizontal && touches_point(bars.horizontal->track, x, y)) return 1;
  return std::nullopt;
}

float scrollbar_grab(const PreviewScrollbar& bar, std::uint8_t axis, float x, float y) {
  const Rect& t = bar.thumb;
  if (touches_point(t, x, y)) return axis == 0 ? y - t.y : x - t.x;
  // A press on the bare track holds the thumb by its middle, so the thumb centres on the pointer
  // as far as the track allows.
  return (axis == 0 ? t.height : t.width) / 2;
}

float scroll_from_scrollbar(const PreviewScrollbar& bar, std::uint8_t axis, float pointer, float grab) {
  const float start = axis == 0 ? bar.track.y : bar.track.x;
  const float free = axis == 0 ? bar.track.height - bar.thumb.height : bar.track.width - bar.thumb.width;
  // Nothing is free when the thumb fills the track; the negated test also turns a NaN into 0.
  // Otherwise, with a track from 10 of length 200, a thumb of 50, a grab of 20 and the pointer at
  // 105, 75 / 150 gives half the range.
  if (!(free > 0)) return 0;
  return std::clamp((pointer - grab - start) / free, 0.0F, 1.0F) * bar.range;
}

}  // namespace quorin::ui
