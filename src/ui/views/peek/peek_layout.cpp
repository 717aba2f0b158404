/*
 * Works out where the three cards of a folder's fan lie around its tile and whether they need
 * full-size pictures. A style number picks its cards through peek_layout, and the overhang,
 * picture-size and placement functions all start from those. place_fan first draws the offsets in
 * to suit the room around the tile, then shifts the whole fan away from the window's edges.
 * Nothing is kept between calls; the style and the display scale are read from the store.
 */
#include "ui/views/peek/peek_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "store/settings/display_scale.h"
#include "store/settings/settings_table.h"

namespace quorin::ui {

namespace {

constexpr float kFrontShare = 0.884F;
constexpr float kFullImagePx = 320.0F;
constexpr float kEdgeGap = 6.0F;

constexpr std::array<PeekLayout, 4> kLayouts{{
    {{{-0.43F, 0.07F, 0.94F}, {0.43F, 0.07F, 0.94F}, {0.0F, 0.0F, 1.22F}}},    // arc
    {{{-0.34F, 0.22F, 1.01F}, {0.34F, 0.22F, 1.01F}, {0.0F, 0.0F, 1.34F}}},    // deal
    {{{-0.74F, 0.0F, 0.96F}, {0.74F, 0.0F, 0.96F}, {0.0F, 0.0F, 1.18F}}},      // row
    {{{-0.36F, 0.26F, 0.96F}, {0.36F, -0.26F, 0.96F}, {0.0F, 0.0F, 1.22F}}},   // stair
}};

float offset_on(const PeekCard& card, PeekAxis axis) { return axis == PeekAxis::X ? card.x : card.y; }

// The largest factor G <= 1 by which the offsets may be scaled so that
// every card stays within the room on both axes.
float fit_factor(const PeekLayout& cards, float room_x, float room_y) {
  float g = 1.0F;
  for (const PeekCard& card : cards) {
    for (const auto& [offset, room] : {std::pair{card.x, room_x}, std::pair{card.y, room_y}}) {
      // A centred card cannot be brought closer by scaling, and dividing by its offset would blow
      // up; infinite room sets no limit.
      if (std::fabs(offset) < 0.0001F || !std::isfinite(room)) continue;
      // A card fits while |offset| * g + scale / 2 <= 0.5 + room. For the row style with room
      // 0.35, allowed is 0.5 - 0.48 + 0.35 = 0.37, so g = 0.37 / 0.74 = 0.5.
      const float allowed = 0.5F - card.scale / 2.0F + room;
      g = std::min(g, std::max(allowed, 0.0F) / std::fabs(offset));
    }
  }
  return std::clamp(g, 0.0F, 1.0F);
}

// How far to move an extent [low, high] so that it keeps `gap` from 0 and
// from `limit`; the low edge wins when both cannot hold.
float keep_inside(float low, float high, float limit, float gap) {
  float d = 0.0F;
  if (std::isfinite(limit) && high > limit - gap) d = limit - gap - high;
  // Tested last so that the low edge wins: with low 10, high 120, limit 100 and gap 6, d is first
  // -26, then becomes -4, leaving the high edge at 116.
  if (low + d < gap) d = gap - low;
  return d;
}

}  // namespace

std::uint8_t peek_style() {
  const std::uint8_t stored = store::folder_peek_style();
  return stored > kPeekStyleOff ? 0 : stored;
}

PeekLayout peek_layout(std::uint8_t style) {
  if (style == kPeekStyleOff) return PeekLayout{};
  return kLayouts[style < kLayouts.size() ? style : 0];
}

float peek_overhang(std::uint8_t style, PeekAxis axis) {
  float most = -std::numeric_limits<float>::infinity();
  for (const PeekCard& card : peek_layout(style)) {
    // The tile reaches 0.5 from its centre, hence the subtraction: row on X gives 0.74 + 0.48 -
    // 0.5 = 0.72. Off gives -0.5.
    most = std::max(most, std::fabs(offset_on(card, axis)) + card.scale / 2.0F - 0.5F);
  }
  return most;
}

FanImages fan_needs_full_images(std::uint8_t style, bool spread, float size) {
  float d = kFrontShare * size;
  if (spread && style != kPeekStyleOff) {
    float largest = 0.0F;
    for (const PeekCard& card : peek_layout(style)) largest = std::max(largest, card.scale);
    d = std::max(d, size * largest);
  }
  // At a UI scale of 1, a 280 px tile in the arc style needs 247.5 px closed and 341.6 px spread,
  // so only the spread fan asks for full images.
  const float device = store::effective_ui_scale() * d;
  return FanImages{.full = device > kFullImagePx, .device_px = device};
}

bool fan_card_shown(std::size_t card, std::size_t count) {
  switch (card) {
    case 0: return count >= 3;
    case 1: return count >= 2;
    default: return count >= 1;
  }
}

PlacedFan place_fan(std::uint8_t style, std::size_t count, const Rect& tile, float bound_width, float bound_height,
                    float window_width, float window_height) {
  PeekLayout cards = peek_layout(style);
  const float size = tile.width;
  if (size > 0.0F) {
    const float room_x = bound_width * 0.5F / size;
    const float room_y = bound_height * 0.5F / size;
    // Only offsets shrink, never card sizes, and all three cards count here even when fewer are
    // shown.
    if (peek_overhang(style, PeekAxis::X) > room_x || peek_overhang(style, PeekAxis::Y) > room_y) {
      const float g = fit_factor(cards, room_x, room_y);
      for (PeekCard& card : cards) {
        card.x *= g;
        card.y *= g;
      }
    }
  }
  PlacedFan fan;
  const float cx = tile.x + size / 2.0F;
  const float cy = tile.y + size / 2.0F;
  float left = std::numeric_limits<float>::infinity(), top = left;
  float right = -left, bottom = -left;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const float k = cards[i].scale * size;
    fan.cards[i] = Rect{cx + cards[i].x * size - k / 2.0F, cy + cards[i].y * size - k / 2.0F, k, k};
    // Hidden cards still get a rectangle but do not influence the shift.
    if (!fan_card_shown(i, count)) continue;
    left = std::min(left, fan.cards[i].x);
    top = std::min(top, fan.cards[i].y);
    right = std::max(right, fan.cards[i].x + k);
    bottom = std::max(bottom, fan.cards[i].y + k);
  }
  // With no card shown, left is still +infinity and right -infinity, so the fan returns unshifted.
  if (!(left <= right)) return fan;
  fan.shift_x = keep_inside(left, right, window_width, kEdgeGap);
  fan.shift_y = keep_inside(top, bottom, window_height, kEdgeGap);
  for (Rect& card : fan.cards) {
    card.x += fan.shift_x;
    card.y += fan.shift_y;
  }
  return fan;
}

}  // namespace quorin::ui
