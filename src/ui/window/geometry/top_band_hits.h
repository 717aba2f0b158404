#pragma once

#include <cstdint>

#include "ui/chrome/quickbar/quick_bar_hit.h"
#include "ui/chrome/quickbar/quick_bar_layout.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// Where the top band sits in a window `width` wide.
struct TopBandGeometry {
  float width = 0;
  float row_height = 0;  // the quick bar's first row
};

// The bar's layout in a window `width` wide, as the pointer sees it: right
// of the open sidebar.
QuickBarLayout window_quick_bar_layout(const UiState& ui, float width);

// What of the quick bar lies under (x, y), tested against the items'
// `enable` states.
QuickBarHit quick_bar_hit_at(const UiState& ui, const TopBandGeometry& g, float x, float y, std::uint64_t enable);

// The bar's empty part, which stands in for a title bar.
bool on_empty_quick_bar(const UiState& ui, float width, float x, float y);

// What a top-band control under (x, y) shows hovered: 0 nothing, 1 the
// main-menu button, 2 the sidebar toggle, 3 the activity button, 4 + k the
// open main menu's row k.
// The painters read the pointer directly, so a change needs a redraw.
std::uint64_t top_band_hover_key(const UiState& ui, const TopBandGeometry& g, float x, float y);

// The bar's hover for the pointer at (x, y); true when it changed.
bool hover_quick_bar(UiState& ui, const TopBandGeometry& g, float x, float y, std::uint64_t enable);

}  // namespace quorin::ui
