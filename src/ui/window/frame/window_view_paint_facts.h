#pragma once

#include "ui/views/file_view/pane.h"
#include "ui/views/file_view/view_paint_facts.h"

namespace quorin::ui {

struct UiState;

// What the window hands the painter of a pane's file view: the inline
// editor only in the focused pane, the batch-rename bar only on the tab it
// was opened on.
ViewPaintFacts view_paint_facts(const UiState& ui, const Pane& pane, const PreviewLookup& previews);

}  // namespace quorin::ui
