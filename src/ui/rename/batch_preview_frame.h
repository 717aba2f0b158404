#pragma once

#include "text/font_context.h"
#include "ui/panes/pane_layout.h"

namespace quorin::ui {

struct UiState;

// Once a frame while the batch-rename bar is open: shapes the previews of
// the items its pane's view shows (the gallery's current item and the
// thumbnails its strip shows), so painting finds them ready.
void shape_shown_batch_previews(UiState& ui, const PaneLayout& layout, text::FontContext& fonts);

}  // namespace quorin::ui
