#pragma once

#include <cstdint>

#include "ui/views/file_view/pane.h"
#include "ui/window/hover/pane_hover.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// Whether the pane-local point lies on the docked info panel of the pane's
// details or icons tab while the panel shows the cursor entry, a folder
// whose contents have not been counted yet.
bool info_panel_entry_at(const Pane& pane, const PanePoint& p);

// Stores the info panel's entry hover: `hovered` on the pane under the
// pointer, off on every other pane. A change starts the tab's peek rest over,
// as a change of its hovered row does. True when one changed.
bool hover_info_panel_entry(UiState& ui, std::uint32_t hit_pane_id, bool hovered);

}  // namespace quorin::ui
