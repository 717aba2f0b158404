#pragma once

#include "ui/window/frame/frame_run.h"

namespace quorin::ui {

// The frame's preview steps: media played through plug-ins take their
// frame, the previews the window shows or is about to show are asked for
// in the frame's order, icon grids learn thumbnail sizes, shown texts
// read on and shown text and sheet cards shape what they will paint; then
// the pictures decoded since the last frame, the playback pictures and the
// large file-type icons become textures before the views look for them. Textures the shared cache dropped meanwhile go to the
// frame's list of evicted textures.
void previews_lay_out(FrameRun& run);

}  // namespace quorin::ui
