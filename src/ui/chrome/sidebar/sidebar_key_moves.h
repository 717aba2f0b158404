#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "ui/chrome/sidebar/sidebar.h"

namespace quorin::ui {

// How many entries half a page of a sidebar panel moves: half the rows that
// fit below its header (rows at least 20 px high), at least 1. A panel
// shorter than its header still moves one.
std::size_t sidebar_half_page(float panel_height, float header_height, float row_height);

// The next panel that is shown (it holds at least one section that is not
// hidden) before (direction < 0) or after `from`; none at either end.
std::optional<std::size_t> visible_panel_step(const Sidebar& s, std::size_t from, int direction);

// From the entry at `from`, the next section header in the direction; the
// first or the last entry when there is none that way. `order` is not
// empty.
std::size_t hop_section_target(const std::vector<SidebarFocusEntry>& order, std::size_t from, int direction);

// The row a tree row belongs under: the nearest row above it with a smaller
// depth; none for a top-level row.
std::optional<std::size_t> parent_row(const SidebarSection& section, std::size_t row);

}  // namespace quorin::ui
