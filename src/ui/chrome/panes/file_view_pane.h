#pragma once

#include <cstddef>
#include <cstdint>

#include "gpu/color.h"
#include "gpu/draw_list.h"
#include "ui/views/panes/pane.h"
#include "ui/views/panes/pane_header_metrics.h"
#include "ui/views/panes/pane_layout.h"
#include "ui/views/panes/view_paint_facts.h"

namespace quorin::ui {

// The body of a pane below its tab strip: the navigation band, then the
// content of the active tab in its view mode.
void draw_file_view_pane(const ViewPaintFacts& facts, gpu::FrameLayers& layers, std::size_t layer,
                         const Pane& pane, const PaneRect& pane_rect, const PaneHeaderMetrics& header_metrics,
                         std::uint16_t glyph_key);

// A bookmark ribbon of height `size` centred at (cx, cy).
void draw_bookmark_ribbon(gpu::DrawList& list, gpu::Color color, bool filled, float cx, float cy, float size);

}  // namespace quorin::ui
