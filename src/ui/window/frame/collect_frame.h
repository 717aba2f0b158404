#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "gpu/color.h"
#include "gpu/draw_list.h"
#include "ui/views/panes/pane_layout.h"
#include "ui/window/ui_state.h"

namespace quorin::ui {

// The colour roles composition itself uses (dividers, ghosts, highlights).
struct FrameTheme {
  gpu::Color border{0xFF3A3A3Au};
  gpu::Color bg_chrome{0xFF202020u};
  gpu::Color accent{0xFFD08A3Bu};
  bool light = false;
};

// What the pane chrome painter is given for one pane.
struct PaneChromeArgs {
  gpu::FrameLayers& layers;
  const PaneRect& rect;
  std::uint32_t surface_width;
  std::uint32_t surface_height;
  const Pane& pane;
  const UiState& ui;
  std::uint16_t glyph_size;
  bool focused;
  float left_inset;
  float right_inset;
  bool left_joint;
  bool right_joint;
  const PaneLayout& layout;
  std::span<const std::uint32_t> badges;
};

// One hook per painter of the frame, called in the composition order. A
// painter that is not there yet is an empty hook and draws nothing.
struct FramePainters {
  std::function<void(const PaneChromeArgs&)> pane_chrome;
  std::function<void(gpu::FrameLayers&, const UiState&, const PaneRect&)> pane_scrollbars;
  std::function<void(gpu::FrameLayers&, const UiState&, const PaneRect&)> pane_footer;
  std::function<void(gpu::FrameLayers&, const UiState&)> sidebar;
  std::function<void(gpu::FrameLayers&, const UiState&)> quick_bar;
  std::function<void(gpu::FrameLayers&, const UiState&, const PaneLayout&)> pane_overlays;
  std::function<void(gpu::FrameLayers&, const UiState&, const PaneLayout&)> drag_feedback;
  std::function<void(gpu::FrameLayers&, const UiState&)> overlays;
  std::function<void(gpu::FrameLayers&, const UiState&)> top_layer;
};

// 1 - Π(1 - a) over the fade entries of the pane; 0 without any.
float pane_fade(std::span<const PaneLift> fades, std::uint32_t pane_id);

// A window's state as the four layers of one frame, merged.
gpu::FrameDrawData collect_frame(const UiState& ui, const PaneLayout& layout, std::uint32_t surface_width,
                                 std::uint32_t surface_height, const FrameTheme& theme, const FramePainters& painters);

}  // namespace quorin::ui
