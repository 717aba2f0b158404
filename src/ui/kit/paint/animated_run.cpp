/*
 * Converts between rows and vertical positions while one run opens or shuts; both directions share
 * animated_row_y, so they agree.
 */
#include "ui/kit/paint/animated_run.h"

#include <cmath>

namespace quorin::ui {

float animated_row_y(const AnimatedRun& run, std::uint64_t row, float height) {
  const float y = static_cast<float>(row) * height;
  if (row < run.start + run.count) return y;
  // With start 2, count 3, height 20 and progress 0.5, row 5 moves from 100 to 70.
  return y - (1.0F - run.progress) * static_cast<float>(run.count) * height;
}

std::optional<std::uint64_t> animated_row_at(const AnimatedRun& run, std::uint64_t rows, float y, float height) {
  if (y < 0.0F) return std::nullopt;
  const float run_end = static_cast<float>(run.start) * height + static_cast<float>(run.count) * height * run.progress;
  for (std::uint64_t i = 0; i < rows; ++i) {
    const float top = animated_row_y(run, i, height);
    float bottom = top + height;
    const bool in_run = i >= run.start && i < run.start + run.count;
    // In that example the run ends at 70: row 3 keeps 60 to 70, and row 4, starting at 80, holds
    // no y.
    if (in_run && !std::isnan(run_end) && run_end < bottom) bottom = run_end;
    if (top <= y && y < bottom) return i;
  }
  return std::nullopt;
}

}  // namespace quorin::ui
