#pragma once

#include "ui/window/frame/frame_run.h"

namespace quorin::ui {

// The top layer: tooltip, transfer pill, toasts, frame-rate readout, vim
// panels. Its steps, as the frame list runs them.

// The tooltip follows what the pointer is over, then its delay and fade
// run.
void top_layer_advance(FrameRun& run);
// The frame's own texts: the frame-rate readout, and apart from it the vim
// help and status line.
void top_layer_lay_out_readout(FrameRun& run);
void top_layer_lay_out_vim_panels(FrameRun& run);
void top_layer_paint(FrameRun& run);
// The tip registered while this frame was drawn (a truncated label under
// the pointer) is kept for the next frame's tooltip.
void top_layer_keep_registered_tip(FrameRun& run);

}  // namespace quorin::ui
