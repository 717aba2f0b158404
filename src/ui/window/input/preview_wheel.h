#pragma once

#include "ui/views/file_view/pane.h"
#include "ui/views/file_view/pane_layout.h"
#include "ui/window/state/wheel_services.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// A wheel step over the text or spreadsheet card a pane shows (its preview
// tab, docked panel, preview column or gallery stage): the card scrolls.
// False when the pointer is off the card, the card shows neither or has
// nothing to scroll that way.
bool preview_card_wheel(UiState& ui, const Pane& pane, const PaneLayout& layout, const WheelAt& at);

}  // namespace quorin::ui
