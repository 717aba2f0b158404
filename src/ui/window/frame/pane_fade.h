#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "gpu/draw_list.h"
#include "ui/views/file_view/pane_layout.h"

namespace quorin::ui {

// 1 - Π(1 - a) over the fade entries of the pane; 0 without any.
float pane_fade(std::span<const PaneLift> fades, std::uint32_t pane_id);

// Paints each pane of the layout in its order, fading what it added to
// layer 0 by the pane's lifts.
void paint_each_pane_faded(gpu::FrameLayers& frame, const PaneLayout& layout,
                           const std::function<void(const PaneRect&)>& paint);

}  // namespace quorin::ui
