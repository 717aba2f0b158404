#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "fs/listing/icon_key.h"
#include "ui/overlays/menus/context_menu.h"

namespace quorin::ui {

// Scrolls the panel that holds the highlighted row so that the row is
// drawn: the root's or a submenu's entry in `scroll` (missing entries up
// to that depth become 0). Nothing without a highlight.
void ensure_menu_highlight_visible(ContextMenu& menu, int window_height);

// Each listed root item with the top of its row, from 0, as the rows stack
// in the given order; the starting point of the drag animation.
std::vector<std::pair<std::size_t, float>> row_tops(const ContextMenu& menu, const std::vector<std::size_t>& indices);

// The top of a dragged root row relative to the root's first row: the
// pointer's y less half a row, kept between the first and the last row
// slot. None when nothing is laid out.
std::optional<float> drag_row_offset(const ContextMenu& menu, int window_width, int window_height, float pointer_y);

// The icon of every item and submenu item, depth first, so the renderer can
// warm their textures before the rows are drawn.
std::vector<fs::IconKey> menu_icon_keys(const ContextMenu& menu);

}  // namespace quorin::ui
