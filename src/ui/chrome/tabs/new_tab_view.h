#pragma once

#include "base/clock.h"
#include "ui/views/file_view/tab.h"

namespace quorin::ui {

// Gives a new tab the view remembered for its folder, when there is one;
// otherwise its view by the new-tab view setting: the whole view of
// `current` (the tab it opens beside), or a fixed view mode that keeps
// `current`'s sort, folder placement and grouping, at the new-tab size level
// in the icons view and the first level otherwise.
void apply_new_tab_view(Tab& tab, const Tab& current, const base::Clock& clock = base::system_clock());

}  // namespace quorin::ui
