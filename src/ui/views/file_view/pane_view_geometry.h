#pragma once

#include <optional>

#include "ui/views/file_view/pane_header_metrics.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/file_view/pane_layout.h"
#include "ui/views/file_view/preview_panel_split.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// Where a pane's file view lies: the pane's rectangle in the window, its
// header heights, the band reserved at its bottom, and its body split
// between the list and the details panel (in pane coordinates).
struct PaneViewGeometry {
  Rect pane;
  PaneHeaderMetrics header;
  float bottom_band = 0.0F;
  PanelSplit split;
};

// The geometry of the pane's file view where `layout` (the window's panes
// laid out beside the sidebar and below the top strip) places it; none
// when the pane has no tabs or is not laid out there.
std::optional<PaneViewGeometry> pane_view_geometry(const Pane& pane, const PaneLayout& layout);
// The same for a pane drawn at `rect` (window pixels).
std::optional<PaneViewGeometry> pane_view_geometry_at(const Pane& pane, const Rect& rect);

// A tab's content area in a pane drawn at `pane_rect` (window pixels):
// below the header band and 4 x the spacing, the pane's full width, above
// its bottom band; none for a pane without tabs.
std::optional<Rect> tab_content_area(const Pane& pane, const Rect& pane_rect);

}  // namespace quorin::ui
