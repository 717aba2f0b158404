#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// The bar floating at the top-right corner of the preview panel it
// searches: none when the panel is too narrow or too low for it.
std::optional<Rect> find_bar_rect(const Rect& panel);

// The parts of the bar, from its right end: close, next and previous
// buttons, the three option toggles when the bar is wide enough, and the
// query field with its text and the count's area.
struct FindBarLayout {
  Rect bar{};
  Rect close{};
  Rect next{};
  Rect previous{};
  bool toggles_shown = false;
  std::array<Rect, 3> toggles{};  // match case, whole word, expression
  Rect field{};
  float text_x = 0;
  float text_width = 0;
  float count_x = 0;
  float count_width = 0;
};
FindBarLayout find_bar_layout(const Rect& bar);

// What lies under a point of the bar.
enum class FindBarPart : std::uint8_t {
  Field = 0,
  MatchCase = 1,
  WholeWord = 2,
  Regex = 3,
  Previous = 4,
  Next = 5,
  Close = 6,
  Background = 7,
  None = 255,
};
FindBarPart find_bar_part_at(const FindBarLayout& layout, float x, float y);

}  // namespace quorin::ui
