#pragma once

#include <optional>

#include "ui/kit/geometry/rect.h"
#include "ui/views/file_view/pane_layout.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// The sort, grouping and layout badges of a pane's footer open their
// drop-down above themselves while the pointer rests on them, so their
// tooltip would cover it: while the hovered badge's drop-down is open,
// this is the drop-down's rectangle in window pixels, which the tooltip is
// then placed beside. None for other tips or a closed drop-down.
std::optional<Rect> badge_drop_down_rect(const UiState& ui, const PaneLayout& layout);

}  // namespace quorin::ui
