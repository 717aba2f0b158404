#pragma once

#include <cstdint>
#include <span>
#include <utility>

#include "gpu/draw_list.h"
#include "store/themes/theme_palette.h"
#include "ui/kit/paint/text_painting.h"
#include "ui/chrome/sidebar/sidebar_paint_context.h"

namespace quorin::ui {

// (centre x + (px cos θ − py sin θ) s, centre y + (py cos θ + px sin θ) s):
// in window coordinates a positive θ turns clockwise.
std::pair<float, float> rotate_point(float cx, float cy, float cos_t, float sin_t, float scale,
                                     std::pair<float, float> point);


// The sidebar on layer 0 (its dragged-tab marker on layer 1): background,
// filter row, panel headers, then either the search results or the
// separators and section bodies, the overlays and the scrollbars. The
// caller has clipped layer 0 to the sidebar and checked it is visible.
// `toggles` are the "*" and ".*" labels of the match-mode buttons.
void draw_sidebar(gpu::FrameLayers& layers, const SidebarPaintContext& ctx, const store::ThemePalette& palette,
                  std::span<const InkCenteredLabel> toggles);

}  // namespace quorin::ui
