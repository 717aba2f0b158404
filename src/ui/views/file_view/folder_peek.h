#pragma once

#include <chrono>
#include <cstdint>
#include <limits>
#include <optional>

namespace quorin::ui {

// The peek target that names the item the info panel shows rather than a
// row of the view.
inline constexpr std::uint64_t kInfoPanelPeek = std::numeric_limits<std::uint64_t>::max();

// The rest on a peeked folder counts up to this many seconds; from then on
// its fan wants full-size pictures.
inline constexpr float kPeekDwellDone = 0.5F;

// The peek of the one folder a tab shows its pictures for: which picture
// leads and which led before it (with the weight of the cross-fade from
// it), how long the pointer has rested on the folder, how far the fan has
// spread, and which item is peeked. The frame steps it; painters only read
// it.
struct FolderPeek {
  // The hovered row the indices belong to; they start over when another
  // row is hovered.
  std::optional<std::uint64_t> row;
  std::uint64_t current = 0;
  std::uint64_t previous = 0;
  float fade = 0.0F;  // 1 when the leading picture just changed, falling to 0
  float dwell = 0.0F;  // seconds, up to 0.5
  std::optional<std::chrono::steady_clock::time_point> dwell_start;
  float spread = 0.0F;
  float spread_velocity = 0.0F;
  std::optional<std::uint64_t> target;  // a row, or kInfoPanelPeek
  bool info_panel_hovered = false;
};

}  // namespace quorin::ui
