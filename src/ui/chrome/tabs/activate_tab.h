#pragma once

#include <cstddef>
#include <cstdint>

#include "ui/chrome/window_panes/window_panes.h"

namespace quorin::ui {

// Makes the tab the active tab of its pane (the folder picker's pane when it
// has the id, else the tree's) and that pane the focused pane; the strip
// brings the tab into view. An index past the pane's tabs or a missing pane
// changes nothing. True when the active tab or the focused pane changed.
bool activate_tab(const WindowPanes& panes, std::uint32_t pane_id, std::size_t tab_index);

}  // namespace quorin::ui
