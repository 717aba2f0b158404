#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace quorin::store {

// The built-in shapes a layout can be made from, 0 (one pane) to 11.
inline constexpr std::size_t kLayoutPresetCount = 12;

// A pane's place in the unit square.
struct PresetRect {
  float x = 0;
  float y = 0;
  float w = 0;
  float h = 0;
  bool operator==(const PresetRect&) const = default;
};

// The preset's name as the UI shows it; an index outside 1..11 names the
// single pane.
std::string_view layout_preset_name(std::size_t index);

// The preset's panes depth-first, first child before second, computed in
// 32-bit floats; an index above 11 counts as 11.
std::vector<PresetRect> layout_preset_rects(std::size_t index);

}  // namespace quorin::store
