#pragma once

#include <cstdint>

#include "store/keys/action.h"
#include "ui/window/actions/pane_actions.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// Shows or hides the preview panel of the pane's active tab and remembers
// the tab's view for its folder; false when the pane does not exist.
bool toggle_preview_panel(UiState& ui, std::uint32_t pane_id);

// TogglePreview (on the focused pane), ToggleSidebar and ToggleActivity;
// other actions are not handled here.
ActionEffect run_panel_toggle_action(UiState& ui, store::Action action);

}  // namespace quorin::ui
