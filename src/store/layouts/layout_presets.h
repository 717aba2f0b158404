#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "store/session/window_snapshot.h"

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

// How many panes the preset has; an index above 11 counts as 11.
std::size_t layout_preset_pane_count(std::size_t index);

// The preset's split tree as a snapshot's pane tree: splits keep their
// share and direction, and the n-th pane depth-first shows `tabs[n]` as its
// only tab, or `fallback` past the end of `tabs`.
SnapshotNode layout_preset_pane_tree(std::size_t index, std::span<const TabSnapshot> tabs,
                                     const TabSnapshot& fallback);

}  // namespace quorin::store
