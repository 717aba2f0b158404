#pragma once

#include "gpu/draw_list.h"

namespace quorin::ui {

struct UiState;

// The window's sidebar in its frame: clipped to its rectangle on layer 0
// and painted while it is visible, then the highlight of its resize edge
// while the edge is dragged or hovered.
void paint_window_sidebar(gpu::FrameLayers& layers, const UiState& ui);

}  // namespace quorin::ui
