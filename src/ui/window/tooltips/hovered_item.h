#pragma once

#include <cstddef>
#include <functional>
#include <optional>

#include "ui/kit/geometry/rect.h"
#include "ui/kit/overlay/tooltip_content.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/file_view/pane_layout.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// The item the pointer rests on in one pane's view: the pane, its
// rectangle, the active tab, the entry's index in the tab and the pointer
// in pane-local pixels.
struct HoveredItem {
  const Pane& pane;
  const Rect& rect;
  const Tab& tab;
  std::size_t entry = 0;
  float x = 0;
  float y = 0;
};

// Offers the hovered item of each pane of the layout, in tree order, to
// `source` until one gives a tooltip: the hovered row of the details,
// icons and gallery views, the hovered entry of the columns view.
std::optional<TooltipContent> first_item_tooltip(
    const UiState& ui, const PaneLayout& layout, float pointer_x, float pointer_y,
    const std::function<std::optional<TooltipContent>(const HoveredItem&)>& source);

// The pointer's x measured from the left edge of the item's details list
// (its docked details panel may sit left of it), as the details view's
// columns are laid out.
float details_list_x(const HoveredItem& item);

}  // namespace quorin::ui
