#pragma once

#include <cstdint>
#include <optional>

#include "ui/nav/pane_header_metrics.h"
#include "ui/panes/preview_panel_split.h"
#include "ui/rect.h"
#include "ui/ui_state.h"

namespace quorin::ui {

// Whether the pane's active tab shows a preview or a sidebar section
// rather than a file view; false when no pane has the id.
bool is_special_view_pane(const UiState& ui, std::uint32_t pane_id);

// Where a pane's file view lies: the pane's rectangle in the window, its
// header heights, the band reserved at its bottom, and its body split
// between the list and the details panel (in pane coordinates).
struct PaneViewGeometry {
  Rect pane;
  PaneHeaderMetrics header;
  float bottom_band = 0.0F;
  PanelSplit split;
};

// The geometry of the pane's file view when the window's panes are laid out
// in `content` (the area beside the sidebar and below the top strip); none
// when the pane is not laid out there.
std::optional<PaneViewGeometry> pane_view_geometry(const UiState& ui, std::uint32_t pane_id, const Rect& content);

}  // namespace quorin::ui
