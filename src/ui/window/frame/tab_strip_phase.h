#pragma once

#include <cstdint>
#include <optional>

#include "ui/views/file_view/tab_context.h"
#include "ui/views/file_view/pane_layout.h"
#include "ui/chrome/tabs/tab_strip_layout.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// Closes every tab, in every pane, that shows a sidebar section whose slot
// bit is set in `hidden_mask`. Tabs are taken from the highest (pane id,
// index) down, so the indices still to be taken stay valid. True when a
// tab closed.
bool close_hidden_section_tabs(UiState& ui, std::uint32_t hidden_mask, const ui::TabContext& ctx);

// The strip scroll that brings `tab` (pane-local placement, unscrolled)
// into a strip whose tabs start at `first_x` and show `available` px of
// `content_width`: unchanged when the tab already shows, else just enough
// to show it; always kept within 0 .. content − available.
float strip_scroll_showing(float scroll, std::optional<TabPlacement> tab, float first_x, float available,
                           float content_width);

// Lays out the strip of each pane of the layout: stores its height, and on
// a scrolling strip brings the tab the pane asked for into view (the
// request is consumed) and keeps the scroll within the content; a wrapping
// strip does not scroll.
void lay_out_tab_strips(UiState& ui, const PaneLayout& layout, std::uint32_t window_width);

// Shaped rows of tabs no one sees are dropped: every tab but a pane's
// active one loses its row cache.
void drop_background_row_caches(UiState& ui);

// The tab-strip and pane-text phase of a frame over the pane layout (laid
// out after close_hidden_section_tabs), in its order: strips laid out and
// scrolled, each pane's last plain folder tab remembered, badges numbered
// and their flashes faded over frame time `dt`, background row caches
// dropped. True while a flash still runs.
bool prepare_tab_strips(UiState& ui, const PaneLayout& layout, std::uint32_t window_width, float dt);

}  // namespace quorin::ui
