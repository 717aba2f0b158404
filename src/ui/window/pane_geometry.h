#pragma once

#include <cstdint>
#include <optional>

#include "ui/views/panes/pane.h"
#include "ui/views/panes/pane_layout.h"
#include "ui/kit/geometry/rect.h"
#include "ui/window/ui_state.h"

namespace quorin::app {

// The window's panes laid out for a logical window size.
ui::PaneLayout layout_at_size(const ui::UiState& ui, float logical_width, float logical_height);

// The details list of a pane laid out at `r`: where its first row starts
// (at scroll 0) and where the list ends, as the details painter places them.
struct ListArea {
  float rows_top = 0;
  float bottom = 0;
};
ListArea details_list_area(const ui::Pane& pane, const ui::Rect& r);

// Height left for rows in the focused pane: its height less the toolbar,
// the header rows and paddings; never below 0 (0 when the pane is not laid
// out). Page-wise cursor moves go by it.
float focused_list_height(const ui::UiState& ui, float logical_width, float logical_height);

// The pane whose rectangle holds the pointer; none outside every pane.
std::optional<std::uint32_t> pane_at_pointer(const ui::UiState& ui, float logical_width, float logical_height);

}  // namespace quorin::app
