#pragma once

#include <optional>

#include "ui/input/row_press.h"
#include "ui/panes/pane.h"
#include "ui/ui_state.h"

namespace quorin::ui {

// A press on the gallery's own controls, in this order: the stage's side
// choosers, the details panel's scrollbars and edge, the strip's scrub
// line (its scrollbar), its edge and its thumbnails (the check box
// toggles the item's selection; elsewhere the thumbnail becomes the
// current item), then, with the batch-rename bar open on the pane, the
// stage item's name (handed to the bar). Drags start a capture; jumps and
// toggles happen at once.
// None when the press is on none of them.
std::optional<bool> press_gallery_controls(UiState& ui, Pane& pane, const ViewPress& press);

}  // namespace quorin::ui
