#pragma once

#include "ops/naming/batch_rename_plan.h"
#include "text/font_context.h"
#include "ui/views/file_view/pane_layout.h"

namespace quorin::ui {

struct UiState;

// Once a frame while the batch-rename bar is open: shapes the previews of
// the items its pane's view shows (the rows the frame shapes names for, and
// the gallery's current item) at the size the view shapes its names at, so
// painting finds them ready. Never more than the shown items: a bar over
// thousands of items recomputes on every keystroke.
void shape_shown_batch_previews(UiState& ui, const PaneLayout& layout, text::FontContext& fonts);

// Once a frame, the bar follows the tab it belongs to while that tab's
// pane is focused: with the tab still shown and no row editor open, its
// rows follow the tab's selection; with another tab shown it closes.
// Nothing changes while another pane is focused.
void follow_batch_rename_tab(UiState& ui, text::FontContext& fonts,
                             const ops::BatchRenameProbe& probe = ops::disk_probe());

// Once a frame while the bar is open: it follows its tab, the row editor a press asked for
// opens, the open one sits over its item's name, and the shown previews
// are shaped.
void prepare_batch_rename_frame(UiState& ui, const PaneLayout& layout, text::FontContext& fonts);

}  // namespace quorin::ui
