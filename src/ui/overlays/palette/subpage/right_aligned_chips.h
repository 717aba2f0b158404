#pragma once

#include <span>
#include <vector>

#include "text/text_layout.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// Chips as wide as their labels + 20 and 24 high, laid right to left in the
// row: the last ends 10 px inside it, each 6 px before the next.
std::vector<Rect> right_aligned_chips(std::span<const text::TextLayout> labels, const Rect& row);

}  // namespace quorin::ui
