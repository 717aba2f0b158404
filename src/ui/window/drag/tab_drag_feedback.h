#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "ui/views/file_view/tab.h"
#include "gpu/draw_list.h"
#include "store/themes/theme_palette.h"
#include "ui/kit/input/drag_capture.h"
#include "ui/views/file_view/pane_layout.h"

namespace quorin::ui {

struct UiState;
struct PaneArea;
struct TabDropTarget;

// Where the insert marker of slot `index` (as `tab_insert_index` counts
// them) stands, pane-local, with the strip laid out and scrolled as it is
// drawn: 4 px before that tab, 4 px past the last one, and where the first
// tab would start in an empty strip.
float tab_insert_x(std::span<const Tab> tabs, std::size_t index, float width, float left_inset,
                   float right_inset, float scroll);

// The dragged tab's title in its box at the pointer; nothing once the pane
// or the tab is gone.
void draw_tab_drag_label(gpu::DrawList& list, const UiState& ui, const store::ThemePalette& p,
                         std::uint16_t pixel_size, std::size_t tab_index, std::uint32_t pane_id);

// Where a tab let go at (x, y) would land, as `target` says: the insert
// marker of a strip slot, the highlighted divider it would open a pane at,
// or the zone of the pane it would split off or join.
void draw_tab_drop_zone(gpu::DrawList& list, const UiState& ui, const PaneLayout& layout, const PaneArea& area,
                        const TabDropTarget& target, float x, float y, const store::ThemePalette& p);

// Where a dragged tab would land if let go here, by the target the release
// takes (`tab_drop_target`): the insert marker of the strip slot it would
// take, a divider it would open a pane at, or the zone of the pane it would
// split off or join; then its label. Nothing where the release moves
// nothing: the middle of its own pane, or a lone tab's only pane.
void draw_tab_drag_feedback(gpu::DrawList& list, const UiState& ui, const PaneLayout& layout, const PaneArea& area,
                            const capture::TabMove& move, const store::ThemePalette& p, std::uint16_t pixel_size);

}  // namespace quorin::ui
