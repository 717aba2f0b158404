#pragma once

#include "ui/views/file_view/pane.h"
#include "ui/views/file_view/tab_context.h"
#include "ui/window/input/row_press.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// A press on the columns view's lists, once its scrollbars, edges and grips
// left it alone: a group header's check box selects the group's items (or
// clears them), elsewhere on the header the group folds or opens; on an
// item, its check box toggles it, the browse-archive chip enters the
// archive, a plain press opens the item in its column (at release when a
// drag was armed and columns follow), a second click arms its opening,
// Shift and Control select. Anywhere else the column under the pointer
// becomes the active one and the blank-area rules apply. True when
// something changed.
bool press_on_columns_rows(UiState& ui, Pane& pane, const ui::TabContext& ctx, const ViewPress& press);

// The column open a plain press deferred to its release: the tab that still
// has the load generation of the press opens the item in its column and
// starts the listing that needs. True when the tab was found.
bool run_pending_column_open(UiState& ui, std::optional<PendingColumnOpen> open);

}  // namespace quorin::ui
