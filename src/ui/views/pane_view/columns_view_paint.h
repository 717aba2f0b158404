#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

#include "ui/views/file_view/tab.h"
#include "gpu/draw_list.h"
#include "text/text_layout.h"
#include "ui/views/file_view/pane_header_metrics.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/file_view/view_paint_facts.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// The shaped name of row `row` of column `column`; none while unshaped.
using ColumnNameLabels = std::function<const text::TextLayout*(std::size_t column, std::size_t row)>;

// The 16 x 30 resize grip straddling the right edge of the column whose
// edge the pointer is on, centred in the area of `height`; none while no
// edge is hovered, when the area is under 30 px high or when that edge lies
// more than 4 px outside the visible columns. x and y are area-relative.
std::optional<Rect> columns_edge_grip_rect(const Tab& tab, float width, float height);

// The columns mode of a pane in `view` (the pane less its bottom band):
// each column in the horizontal window with its rows clipped to it and a
// separator at its right edge, the preview column of the current item and
// the hovered edge's resize grip.
void draw_columns_view(const ViewPaintFacts& facts, gpu::FrameLayers& layers, std::size_t layer, const Pane& pane,
                       const Rect& view, const PaneHeaderMetrics& metrics, std::uint16_t glyph_size,
                       const ColumnNameLabels& names = {});

}  // namespace quorin::ui
