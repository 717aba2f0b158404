#pragma once

#include <cstdint>
#include <optional>

namespace quorin::ui {

// A run of rows of a list that opens or shuts: the rows below it move up by
// the part of the run that is shut.
struct AnimatedRun {
  std::uint64_t start = 0;  // first row of the run
  std::uint64_t count = 0;  // rows in the run
  float progress = 1.0F;    // 0 shut .. 1 open
};

// The top of row `row` from the list's top, for rows `height` high.
float animated_row_y(const AnimatedRun& run, std::uint64_t row, float height);

// The first of `rows` rows whose band holds `y`; a row inside the run ends
// where the run's animated end cuts it off. None above the list and below
// the last row.
std::optional<std::uint64_t> animated_row_at(const AnimatedRun& run, std::uint64_t rows, float y, float height);

}  // namespace quorin::ui
