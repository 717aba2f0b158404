#pragma once

#include "ui/panes/pane_node.h"
#include "ui/panes/window_panes.h"

namespace quorin::ui {

// After the configured size levels changed: every tab's three zoom
// percentages move to the nearest level of their view, and its icon level
// to the configured icon size nearest the size it showed (a new index also
// moves the shown level there; otherwise the shown level is kept within the
// list).
void resnap_view_levels(PaneNode& root);

// Re-snaps the window's tabs when the size levels changed since the window
// last looked; true when it did.
bool follow_view_levels(const WindowPanes& panes);

}  // namespace quorin::ui
