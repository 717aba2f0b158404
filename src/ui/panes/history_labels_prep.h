#pragma once

#include "fs/tabs/tab_context.h"
#include "ui/panes/pane_layout.h"
#include "ui/ui_state.h"

namespace quorin::ui {

// Keeps the shaped rows of every open history drop-down in step with its
// tab's history, shaping only when a title changed; a closed drop-down
// lets its rows go.
void prepare_history_labels(UiState& ui, const PaneLayout& layout, const fs::TabContext& ctx);

}  // namespace quorin::ui
