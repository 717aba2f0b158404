#pragma once

#include <cstdint>

#include "ui/views/file_view/pane_node.h"

namespace quorin::ui {

// After the configured size levels changed: every tab's three zoom
// percentages move to the nearest level of their view, and its icon level
// to the configured icon size nearest the size it showed (a new index also
// moves the shown level there; otherwise the shown level is kept within the
// list).
void resnap_view_levels(PaneNode& root);

// Re-snaps the tree's tabs when the size levels changed since the
// generation the window last looked at (`seen`, which moves on); true when
// it did.
bool follow_view_levels(PaneNode& root, std::uint64_t& seen);

}  // namespace quorin::ui
