#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string_view>

#include "ui/kit/input/drag_capture.h"
#include "ui/chrome/quickbar/quick_bar.h"
#include "ui/chrome/quickbar/quick_bar_actions.h"
#include "ui/chrome/quickbar/quick_bar_layout.h"
#include "ui/chrome/quickbar/quick_bar_slides.h"
#include "ui/window/geometry/top_band_hits.h"

namespace quorin::ui {

struct UiState;

// A plain press on item `cell` of the bar: the item waits for the release
// (a click) or for the pointer to move far enough to drag it. The grab
// offset is the press point inside the item's rect.
void press_quick_bar_item(UiState& ui, const QuickBarLayout& layout, std::size_t cell, float x, float y);

// A pointer move while an item is pressed: past the drag distance the drag
// starts. True when a repaint is needed.
bool quick_bar_item_drag_moved(const UiState& ui, capture::QuickBarItemDrag& drag);

// What the release of a pressed item hands on.
struct QuickBarReleaseServices {
  float window_width = 0;
  float window_height = 0;
  // A click on the item (it never moved): carries out the item.
  std::function<bool(QuickBarHitKind, std::size_t)> activate;
  // A favourite dropped off the bar: opens its path as a new tab in the
  // pane under the pointer; false when there is none.
  std::function<bool(std::string_view)> open_at_pointer;
};

// The release of a pressed item (the capture already taken out). Dropped
// among the tools, the item moves to that slot in the stored list (which
// then must be saved); a favourite dropped on the sidebar's bookmarks is
// filed there; dropped anywhere else it glides back. Both pop-ups
// close. True when a repaint is needed.
bool finish_quick_bar_item_drag(UiState& ui, const capture::QuickBarItemDrag& drag,
                                const QuickBarReleaseServices& services);

// The slides of a window `width` wide for frame time `dt`: a drag that has
// just started sets every laid-out item sliding from where it stands. True
// while they run.
bool animate_quick_bar_slides(UiState& ui, float width, float dt);

}  // namespace quorin::ui
