#pragma once

#include "app/app.h"
#include "gpu/ui_renderer.h"
#include "ui/views/panes/pane_layout.h"

namespace quorin::app {

// The frame's preview steps: media played through plug-ins take their
// frame, the previews the window shows or is about to show are asked for
// in the frame's order, icon grids learn thumbnail sizes and shown texts
// read on; then the pictures decoded since the last frame, the playback
// pictures and the large file-type icons become textures before the views
// look for them. Textures the shared cache dropped meanwhile go to the
// application's list. True while something wants another frame.
bool prepare_window_previews(App& app, AppWindow& w, const ui::PaneLayout& layout, gpu::UiRenderer& renderer,
                             float dt);

}  // namespace quorin::app
