#pragma once

#include <optional>

#include "fs/tabs/file_tab.h"
#include "ui/panes/preview_panel_split.h"
#include "ui/rect.h"

namespace quorin::ui {

// Where a preview is painted inside a panel rectangle: inset by 16 px, and
// above the info strip of `strip_height` while that leaves the preview at
// least 96 px (a lower panel keeps its whole inset height).
Rect panel_content_rect(const Rect& panel, float strip_height);

// The content of the docked info panel of a details or icons view, from
// the split of the pane's body; none when the view docks no panel.
std::optional<Rect> docked_info_panel_rect(const fs::FileTab& tab, const PanelSplit& split);

}  // namespace quorin::ui
