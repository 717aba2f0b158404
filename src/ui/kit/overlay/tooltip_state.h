#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "text/text_layout.h"

namespace quorin::ui {

// What a tooltip shows and where it is anchored. Its lines are shaped before
// the frame; kind 1 draws a separator above line `separator`.
enum class TooltipKind : std::uint8_t { Plain = 0, Separated = 1, None = 2 };
struct Tooltip {
  TooltipKind kind = TooltipKind::None;
  bool visible = false;
  bool prefer_above = false;
  float progress = 0;  // its show animation, 0 … 1
  float anchor_x = 0, anchor_y = 0, anchor_width = 0, anchor_height = 0;
  std::size_t separator = 0;
  std::vector<text::TextLayout> lines;
  // The line drawn in the quieter hint style (key chord, mouse hints);
  // none: every line is content.
  std::optional<std::size_t> hint_line;
  // What it shows (the same key is the same tooltip) and how long the
  // pointer has rested on it; it shows once that passes the delay.
  std::uint64_t key = 0;
  float hover_time = 0;
  // The anchor is an open drop-down: the tooltip goes beside it.
  bool badge = false;
};

}  // namespace quorin::ui
