#pragma once

#include <span>

#include "ui/views/file_view/pane_layout.h"
#include "ui/views/file_view/pane_node.h"

namespace quorin::ui {

// The grids' item glides over the pane tree: items that change slot in a
// reflow travel from where they were drawn to their new slot.

// Every tab's running travels take one frame of `dt`; true while one
// still moves.
bool animate_item_moves(PaneNode& root, float dt);

// Every tab's item-move table follows the item slots its view draws this
// frame in the pane rectangles `rects`; tabs not shown keep nothing. An
// icon-size glide or a group fold moves the items itself, and a tab whose
// texts were shaped again for a new font, scale or language changes size
// in place, so their slots are then taken at once. True when a travel
// started.
bool sync_item_moves(PaneNode& root, std::span<const PaneRect> rects);

// Each pane's active tab has been drawn once since its texts were shaped
// again: its relabelled flag goes.
void clear_one_frame_flags(PaneNode& root);

}  // namespace quorin::ui
