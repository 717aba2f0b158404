#pragma once

#include <cstddef>
#include <cstdint>

namespace quorin::ui {

// The first shown row of a list of `rows` that shows `visible` at once,
// moved by `steps` (negative: towards the top). It stays within 0 and
// rows - visible; a list that fits never scrolls, and a stored first row
// beyond the last page counts as the last page.
std::size_t first_row_after(std::size_t first, std::int64_t steps, std::size_t rows, std::size_t visible);

// The rows a wheel event moves a list by: the negated delta in lines, or in
// pixels over the row height, rounded half away from zero. Wheel up
// (positive dy) gives a negative count.
std::int64_t wheel_row_steps(double dy, bool pixels, float row_height);

// A scroll offset moved by `delta` within 0 and `limit` (an offset stored
// beyond the limit counts as the limit; a negative limit is 0).
float scroll_offset_after(float offset, float delta, float limit);

}  // namespace quorin::ui
