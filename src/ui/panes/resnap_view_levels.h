#pragma once

#include "ui/panes/pane_node.h"

namespace quorin::ui {

struct UiState;

// After the configured size levels changed: every tab's three zoom
// percentages move to the nearest level of their view, and its icon level
// to the configured icon size nearest the size it showed (a new index also
// moves the shown level there; otherwise the shown level is kept within the
// list).
void resnap_view_levels(PaneNode& root);

// Re-snaps the window's tabs when the size levels changed since the window
// last looked; true when it did.
bool follow_view_levels(UiState& ui);

}  // namespace quorin::ui
