#pragma once

#include "gpu/draw_list.h"
#include "ui/chrome/sidebar/sidebar_paint_context.h"

namespace quorin::ui {

struct UiState;

// The window's sidebar in its frame: clipped to its rectangle on layer 0
// and painted while it is visible, then the highlight of its resize edge
// while the edge is dragged or hovered.
void paint_window_sidebar(gpu::FrameLayers& layers, const UiState& ui);

// What the sidebar's painters read of the window, for `frame` (which must
// outlive the result): in the sidebar and in the panes hosting sections.
SidebarPaintContext window_sidebar_paint_context(const UiState& ui, const SidebarFrame& frame);

}  // namespace quorin::ui
