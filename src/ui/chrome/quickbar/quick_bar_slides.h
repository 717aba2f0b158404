#pragma once

#include <cstddef>
#include <span>

#include "ui/chrome/quickbar/quick_bar.h"
#include "ui/chrome/quickbar/quick_bar_actions.h"
#include "ui/chrome/quickbar/quick_bar_layout.h"

namespace quorin::ui {

// Sets every laid-out item sliding from where it stands (a drag has just
// started).
void start_quick_bar_slides(QuickBar& bar, const QuickBarLayout& layout);

// After the item at `from` moved to `to` (its final index), the slides
// follow their items.
void renumber_quick_bar_slides(QuickBar& bar, std::size_t from, std::size_t to);

// One frame of the slide animation: every sliding item but the dragged one
// eases towards its target for the current drop slot. The slides end once
// no drag runs and everything has arrived. True while they run.
bool step_quick_bar_slides(QuickBar& bar, std::span<const QuickBarItemRect> items, const QuickBarDropSlot& slot,
                           float dt);

}  // namespace quorin::ui
