#pragma once

#include "ui/views/file_view/tab.h"
#include "ui/kit/labels/tab_label.h"

namespace quorin::ui {

// The size a tab's view shapes its item names at: the tab's zoomed font
// size and row height. Batch-rename previews and the inline rename editor
// use it, so what they show matches the names around them.
ui::ItemMetrics view_name_metrics(const Tab& tab);

}  // namespace quorin::ui
