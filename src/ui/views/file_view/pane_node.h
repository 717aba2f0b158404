#pragma once

#include <cstdint>
#include <memory>
#include <variant>

#include "ui/views/file_view/pane.h"

namespace quorin::ui {

// Side by side: children left and right with a vertical divider; stacked:
// top and bottom with a horizontal one.
enum class SplitDirection : std::uint8_t { SideBySide = 0, Stacked = 1 };

// The divider between a split's two children is this many pixels thick.
inline constexpr float kDividerThickness = 2.0F;

struct PaneNode;

// An inner node of the pane tree dividing its rectangle between two
// children.
struct PaneSplit {
  std::unique_ptr<PaneNode> first;   // left or top
  std::unique_ptr<PaneNode> second;  // right or bottom
  std::uint32_t split_id = 0;
  float ratio = 0.5F;          // target share of the first child; read within 0.05..0.95
  float current_ratio = 0.5F;  // shown share, springing towards ratio; read within 0.02..0.98
  float ratio_velocity = 0.0F;
  float swap_progress = 0.0F;  // 1 right after a swap of the children, falling to 0
  float swap_velocity = 0.0F;
  SplitDirection direction = SplitDirection::SideBySide;
};

// A node of a window's pane tree: a leaf pane or a split, owned by its
// parent (the root by the window).
struct PaneNode {
  std::variant<Pane, PaneSplit> value;

  Pane* leaf() { return std::get_if<Pane>(&value); }
  const Pane* leaf() const { return std::get_if<Pane>(&value); }
  PaneSplit* split() { return std::get_if<PaneSplit>(&value); }
  const PaneSplit* split() const { return std::get_if<PaneSplit>(&value); }
};

inline constexpr float kMinRatio = 0.05F;
inline constexpr float kMaxRatio = 0.95F;
inline constexpr float kMinShownRatio = 0.02F;
inline constexpr float kMaxShownRatio = 0.98F;

}  // namespace quorin::ui
