/*
 * Does the scroll arithmetic for lists, in rows or in pixels, holding positions within their
 * limits.
 */
#include "ui/kit/lists/list_steps.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/bounded_clamp.h"

namespace quorin::ui {

namespace {

// Row counts far beyond any list; keeps the sums below from overflowing.
constexpr std::int64_t kMaxRows = std::int64_t{1} << 40;

std::int64_t as_count(std::size_t n) { return static_cast<std::int64_t>(std::min<std::size_t>(n, kMaxRows)); }

}  // namespace

std::size_t first_row_after(std::size_t first, std::int64_t steps, std::size_t rows, std::size_t visible) {
  // Negative when the list fits; std::clamp would be undefined with such an upper bound.
  const std::int64_t last = as_count(rows) - as_count(visible);
  // Clamped before moving so a stale position does not swallow steps: 50 rows, 10 visible, first
  // 45, steps -3 gives 40, then 37.
  const std::int64_t from = base::bounded_clamp<std::int64_t>(as_count(first), 0, last);
  const std::int64_t moved = std::clamp<std::int64_t>(steps, -kMaxRows, kMaxRows);
  return static_cast<std::size_t>(base::bounded_clamp<std::int64_t>(from + moved, 0, last));
}

std::int64_t wheel_row_steps(double dy, bool pixels, float row_height) {
  const double rows = pixels ? -dy / std::max(1.0, static_cast<double>(row_height)) : -dy;
  // NaN would pass through the clamp and has no meaningful integer value.
  if (std::isnan(rows)) return 0;
  const double bounded = std::clamp(rows, -static_cast<double>(kMaxRows), static_cast<double>(kMaxRows));
  // For example, 30 px over 20 px rows is -1.5, which becomes -2.
  return static_cast<std::int64_t>(std::llround(bounded));
}

float scroll_offset_after(float offset, float delta, float limit) {
  const float from = base::bounded_clamp(offset, 0.0F, limit);
  return base::bounded_clamp(from + delta, 0.0F, limit);
}

}  // namespace quorin::ui
