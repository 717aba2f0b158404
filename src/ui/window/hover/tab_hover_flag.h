#pragma once

#include <cstdint>

#include "ui/views/file_view/tab_hover.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// Sets one hover flag of every pane's active tab: on in the pane `pane_id`
// when `on`, off everywhere else. True when any flag changed.
bool set_tab_hover_flag(UiState& ui, bool on, std::uint32_t pane_id, ui::TabHoverFlag which);

}  // namespace quorin::ui
