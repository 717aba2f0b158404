#pragma once

#include <cmath>
#include <cstddef>

#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// What the text and spreadsheet cards share: 8 px of padding inside the
// card, baselines 0.78 of a row down, and the palette entries of their
// common marks.
inline constexpr float kCardPadding = 8.0F;
inline constexpr float kCardBaseline = 0.78F;

namespace card_colour {
inline constexpr std::size_t text = 6;
inline constexpr std::size_t dim = 7;
inline constexpr std::size_t selection = 2;
inline constexpr std::size_t match = 35;
inline constexpr std::size_t current_match = 36;
inline constexpr std::size_t rule = 52;
}  // namespace card_colour

// A card whose rectangle is not all numbers lays nothing out.
inline bool is_finite_rect(const Rect& r) {
  return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
}

// A scroll offset that is not a number counts as 0.
inline float finite_or_zero(float v) { return std::isfinite(v) ? v : 0.0F; }

}  // namespace quorin::ui
