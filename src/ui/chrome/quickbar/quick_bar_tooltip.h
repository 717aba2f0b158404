#pragma once

#include <optional>

#include "ui/chrome/quickbar/quick_bar.h"
#include "ui/chrome/quickbar/quick_bar_layout.h"
#include "ui/kit/overlay/tooltip_content.h"

namespace quorin::ui {

// The tooltip of the hovered quick-bar item, anchored on its laid-out cell:
// "More items" on an overflow button; an action's label with its chord
// and the menu hint; a bookmark's label and location with the click hints.
// None for other items and for an item the layout did not place.
std::optional<TooltipContent> quick_bar_tooltip(const QuickBar& bar, const QuickBarLayout& layout, float x, float y);

}  // namespace quorin::ui
