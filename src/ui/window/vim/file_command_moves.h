#pragma once

#include <cstdint>
#include <vector>

#include "store/keys/file_command.h"
#include "ui/views/file_view/pane_layout.h"

namespace quorin::ui {

// Rows of half a page of a list `list_height` high with rows of the font
// size plus eight spacing units: a page holds at least 2 rows, half of it
// at least 1.
std::int32_t half_page_rows(float list_height, float font_size, float spacing);

// The row moves, in order, a cursor command (0–4) makes; empty for other
// commands. The jumps go to an end by moving far past it twice, so a move
// that opens a column in the columns view still ends at the last row.
std::vector<std::int32_t> cursor_command_moves(store::FileCommand command, std::int32_t half_page);

// The pane to focus from `focused` in a direction (0 left, 1 down, 2 up,
// 3 right): among the other panes whose centre lies more than 1 px that
// way, the nearest by |dx| + |dy| with the distance across the direction
// counted twice; the first in layout order on a tie. None without one.
std::optional<std::uint32_t> neighbour_pane(const std::vector<PaneRect>& panes, std::uint32_t focused,
                                            std::uint8_t direction);

}  // namespace quorin::ui
