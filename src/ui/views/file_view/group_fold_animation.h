#pragma once

#include <string>

#include "fs/rows/view_row.h"

namespace quorin::ui {

// A group whose fold or unfold is being animated.
struct GroupFoldAnimation {
  std::string folder;
  fs::GroupKey key;
  float progress = 1.0F;  // 0 folded, 1 open
  float target = 1.0F;
};

}  // namespace quorin::ui
