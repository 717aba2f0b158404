#pragma once

#include <cstdint>

#include "ui/views/file_view/tab.h"
#include "ui/views/file_view/pane_layout.h"
#include "ui/chrome/window_panes/window_panes.h"

namespace quorin::ui {

// Builds a pane around a dropped tab (a fresh id from the window's counter)
// and puts it beside the target pane; half the width for a side-by-side
// split. Gives the new pane's id, or none when the target is gone (the tab
// is released then).
std::optional<std::uint32_t> insert_pane_beside_with_tab(const WindowPanes& panes, Tab tab,
                                                         std::uint32_t target_pane_id, SplitDirection direction,
                                                         bool after, float width);

// Builds a pane around a tab dropped on a divider and puts it into that
// divider's chain, as wide as its share of the pane area's width; the
// caller then evens the chain out. None when the split is gone (the tab is
// released then).
std::optional<std::uint32_t> insert_pane_into_chain_with_tab(const WindowPanes& panes, float pane_area_width,
                                                             Tab tab, const SplitDivider& divider);

}  // namespace quorin::ui
