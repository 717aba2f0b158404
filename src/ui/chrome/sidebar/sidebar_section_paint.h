#pragma once

#include <cstddef>
#include <vector>

#include "gpu/color.h"
#include "gpu/draw_list.h"
#include "ui/chrome/sidebar/sidebar_paint_context.h"

namespace quorin::ui {

// The keyboard-focus mark of a row: the rectangle in `fill`, radius 6,
// and a 2-px accent bar at its left edge.
void draw_focus_row(std::vector<gpu::RectInstance>& rects, gpu::Color fill, gpu::Color accent, float x, float y,
                    float width, float height);

// A section kind's 12 × 12 glyph from its left x, centred on y.
void draw_section_glyph(gpu::DrawList& list, SidebarSectionKind kind, gpu::Color colour, float x, float centre_y);

// The body of section `section` shown in panel `p` (a sidebar panel or a
// hosted one): its rows with their fills, buttons, usage lines, labels,
// expanders and counts, clipped to the body, on layer 0.
void draw_section(gpu::FrameLayers& layers, const SidebarPaintContext& ctx, std::size_t section, std::size_t p);

}  // namespace quorin::ui
