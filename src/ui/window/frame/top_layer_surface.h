#pragma once

#include "ui/window/frame/frame_run.h"

namespace quorin::ui {

// The top layer: tooltip, transfer pill, toasts, frame-rate readout, vim
// panels. Its steps, as the frame list runs them.

void top_layer_advance(FrameRun& run);
// The frame's own texts: the frame-rate readout, and apart from it the vim
// help and status line.
void top_layer_lay_out_readout(FrameRun& run);
void top_layer_lay_out_vim_panels(FrameRun& run);
void top_layer_paint(FrameRun& run);
// The truncated label under the pointer, as this frame left it, is the
// tooltip of the next.
void top_layer_take_tooltip(FrameRun& run);

}  // namespace quorin::ui
