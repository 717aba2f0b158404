#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "gpu/draw_list.h"
#include "ui/kit/geometry/rect.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/file_view/pane_header_metrics.h"
#include "ui/views/file_view/view_paint_facts.h"
#include "ui/views/info_panel/info_panel_paint.h"

namespace quorin::ui {

// The info panel of a pane's active tab, where its view places one: a
// preview tab's body, the panel docked beside the details and icons views,
// the columns view's preview column. Painting and presses both find it
// through these.

// The panel in window pixels; none where the view shows no panel.
std::optional<Rect> pane_info_panel_rect(const Pane& pane, const Rect& pane_rect,
                                         const PaneHeaderMetrics& header_metrics);

// The item it shows: a preview tab's followed item (`preview_item`), the
// columns view's highlighted item, else the tab's current item.
std::optional<InfoPanelItem> pane_info_item(const Tab& tab, const std::optional<std::string>& preview_item);

// Paints it, the columns view's with its divider. `pane_rect` in window
// pixels.
void draw_pane_info_panel(const ViewPaintFacts& facts, gpu::FrameLayers& layers, std::size_t layer, const Pane& pane,
                          const Rect& pane_rect, const PaneHeaderMetrics& header_metrics);

}  // namespace quorin::ui
