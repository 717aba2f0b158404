#pragma once

#include <cstdint>

#include "gpu/draw_list.h"
#include "ui/chrome/footer/footer_controls_paint.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// The bar inside a dock button at (x, y) that marks its side: 0 bottom,
// 1 top, 2 left, 3 right.
Rect dock_side_bar(std::uint8_t position, float x, float y);

// The side-panel toggle of a pane's footer with the dock-side chooser that
// flies out above it, in layer 1, while the tab's side panel shows; every
// clip pushed is popped.
void draw_side_panel_toggle(gpu::FrameLayers& layers, const FooterControlsContext& ctx);

}  // namespace quorin::ui
