#pragma once

#include "text/font_context.h"
#include "ui/views/file_view/pane_node.h"

namespace quorin::ui {

// Every tab with a newly delivered note shapes it at its width (cut to
// three lines ending in "…"); it replaces the tab's old note. A pane's
// active tab has been seen: its dot and note go. True when a tab's note or
// dot changed.
bool shape_tab_notices(PaneNode& root, text::FontContext& fonts);

}  // namespace quorin::ui
