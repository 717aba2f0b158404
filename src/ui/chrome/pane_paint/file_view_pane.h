#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "gpu/color.h"
#include "gpu/draw_list.h"
#include "ui/chrome/sidebar/sidebar_paint_context.h"
#include "ui/kit/geometry/rect.h"
#include "ui/views/file_view/item_moves.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/file_view/pane_header_metrics.h"
#include "ui/views/file_view/pane_layout.h"
#include "ui/views/file_view/view_paint_facts.h"

namespace quorin::ui {

// The body of a pane below its tab strip: the navigation band, then the
// content of the active tab in its view mode. A tab showing a sidebar
// section gets that section's rows from the sidebar's painters (none
// where no sidebar is given, as in the folder picker).
void draw_file_view_pane(const ViewPaintFacts& facts, gpu::FrameLayers& layers, std::size_t layer,
                         const Pane& pane, const PaneRect& pane_rect, const PaneHeaderMetrics& header_metrics,
                         std::uint16_t glyph_key, const SidebarPaintContext* sidebar);

// What the file view draws its items in: the pane less its bottom band,
// when the active tab shows its listing (not a terminal, preview, section,
// start page, a listing problem or a listing still loading).
std::optional<Rect> file_view_list_rect(const Pane& pane, const Rect& pane_rect);

// The items the pane's file view draws this frame, each in its slot, for
// the tab's item-move table: the icons view's cells; none in the other
// views.
std::vector<DrawnSlot> drawn_item_slots(Pane& pane, const Rect& pane_rect);

}  // namespace quorin::ui
