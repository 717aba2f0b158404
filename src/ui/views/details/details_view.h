#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "ui/views/file_view/list_layout.h"
#include "gpu/draw_list.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/file_view/pane_header_metrics.h"
#include "ui/views/file_view/view_paint_facts.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// The height of one row of the tab's details list at its zoom.
float details_row_height(const Tab& tab);

// The detail column whose header shows the sort arrow for a sort key: the
// first kind in kind order that sorts by it; none for the name.
std::optional<ColumnKind> sort_column(fs::SortKey key);

// Where the rows and group headers of the tab's details list lie.
ui::ListLayout details_list_layout(const Tab& tab);

// The top of the column header row for a view whose list area starts at
// `list_top`.
float details_header_top(float list_top, const PaneHeaderMetrics& metrics);

// The name column width in force: the pane's, else fitted to the view.
float details_name_width(const Pane& pane, float view_width);

// The details mode of a pane: the column header row with the select-all box
// and sort arrow, then the visible rows.
void draw_details_view(const ViewPaintFacts& facts, gpu::FrameLayers& layers, std::size_t layer, const Pane& pane,
                       const Rect& view, const PaneHeaderMetrics& metrics, std::uint16_t glyph_size);

}  // namespace quorin::ui
