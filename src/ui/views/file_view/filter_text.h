#pragma once

#include "base/clock.h"
#include "ui/views/file_view/tab_context.h"
#include "ui/views/file_view/tab.h"

namespace quorin::ui {

// Puts the filter bar's text in force: copies it to the filter, forgets the
// hovered row and rebuilds the rows and labels.
void apply_filter_text(Tab& tab, const ui::TabContext& ctx, const base::Clock& clock = base::system_clock());

}  // namespace quorin::ui
