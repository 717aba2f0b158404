#pragma once

#include "ui/views/file_view/tab_context.h"
#include "ui/views/file_view/pane_layout.h"
#include "ui/chrome/window_panes/window_panes.h"

namespace quorin::ui {

// Keeps the shaped rows of every open history drop-down in step with its
// tab's history, shaping only when a title changed; a closed drop-down
// lets its rows go.
void prepare_history_labels(const WindowPanes& panes, const PaneLayout& layout, const ui::TabContext& ctx);

}  // namespace quorin::ui
