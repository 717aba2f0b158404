#pragma once

#include "ui/window/state/hover_tip.h"
#include "ui/window/hover/pane_hover.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// The tip of the preview card's tool button under the pointer (its strip at
// least half revealed on a card of 58 x 58 px or more; the rotate buttons
// only where they act), else of a page-mode button of a document of two
// pages or more; none elsewhere. Anchored to the button.
HoverTip preview_card_tip(const UiState& ui, const Pane& pane, const PanePoint& p);

}  // namespace quorin::ui
