#pragma once

#include <memory>

#include "ui/window/frame/collect_frame.h"

namespace quorin::app {

// The painters a window's frame is composed with, in their hooks. They draw
// each window's fixed texts from its own shared labels.
ui::FramePainters window_painters();

// The colour roles of the active theme that composition itself uses.
ui::FrameTheme frame_theme();

}  // namespace quorin::app
