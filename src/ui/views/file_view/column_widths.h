#pragma once

#include <cstddef>

#include "fs/locations/location.h"

namespace quorin::ui {

// Width of a columns-view column nobody has resized.
inline constexpr float kNewColumnWidth = 220.0F;

// One column of the columns view.
struct ColumnWidth {
  float width = kNewColumnWidth;
};

// The width a columns-view column had before its grip fitted it to its
// content, with the column and the folder it showed then: a second press
// on the grip of the same column gives that width back.
struct ColumnFitUndo {
  std::size_t column = 0;
  fs::Location folder;
  float width = kNewColumnWidth;
};

}  // namespace quorin::ui
