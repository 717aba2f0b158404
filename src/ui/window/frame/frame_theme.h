#pragma once

#include "gpu/color.h"

namespace quorin::ui {

// The colour roles composition itself uses (dividers, ghosts, highlights)
// and the renderer clears with.
struct FrameTheme {
  gpu::Color border{0xFF3A3A3Au};
  gpu::Color bg_chrome{0xFF202020u};
  gpu::Color accent{0xFFD08A3Bu};
  bool light = false;
};

// The colour roles of the active theme.
FrameTheme frame_theme();

}  // namespace quorin::ui
