#pragma once

#include <cstdint>

#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// Where the window's panes are laid out and how wide the window is
// (logical pixels).
struct PaneArea {
  Rect content;
  std::uint32_t window_width = 0;
  std::uint32_t window_height = 0;
};

}  // namespace quorin::ui
