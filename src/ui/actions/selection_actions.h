#pragma once

#include <cstddef>

#include "fs/tabs/tab_context.h"
#include "store/keys/action.h"
#include "ui/panes/pane_actions.h"
#include "ui/ui_state.h"

namespace quorin::ui {

// The selection actions on the focused tab: inverting, checking the cursor
// item and the six range extensions, which move the cursor as the plain
// cursor moves do (`page_rows` rows a page) while the range from the
// anchor follows it. Other actions are not handled here.
ActionEffect run_selection_action(UiState& ui, const fs::TabContext& ctx, store::Action action,
                                  std::size_t page_rows);

}  // namespace quorin::ui
