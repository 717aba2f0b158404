#pragma once

#include <cstdint>

#include "ui/window/hover/pane_hover.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// The pointer lies in the zone of one of the pane's open footer pop-ups
// (the pop-up and the bridge down to its button).
bool popup_zone_contains(const Pane& pane, const PanePoint& p);

// The footer pop-ups' zone records (view options, sort, group, layout) and
// the element under the pointer in every open pop-up: the hovered one in
// the pane under the pointer, none elsewhere. A change of a zone record
// alone asks for no redraw. True when an item hover changed.
bool hover_popups(UiState& ui, Pane* hit_pane, const PaneRect* hit_rect, const PaneLayout& layout,
                  std::uint32_t window_width, float x, float y, bool capture);

}  // namespace quorin::ui
