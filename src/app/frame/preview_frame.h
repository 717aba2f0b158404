#pragma once

#include "app/app.h"
#include "gpu/ui_renderer.h"
#include "ui/panes/pane_layout.h"

namespace quorin::app {

// The frame's preview steps: the previews the window shows or is about to
// show are asked for, in the frame's order, then the pictures decoded since
// the last frame become textures before the views look for them. Textures
// the shared cache dropped meanwhile go to the application's list.
void prepare_window_previews(App& app, AppWindow& w, const ui::PaneLayout& layout, gpu::UiRenderer& renderer);

}  // namespace quorin::app
