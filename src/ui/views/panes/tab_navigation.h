#pragma once

#include <cstddef>
#include <string_view>

#include "base/clock.h"
#include "fs/tabs/tab_context.h"
#include "ui/views/panes/tab.h"

namespace quorin::ui {

// Moving a tab elsewhere, as the window does it: the folder model moves
// (fs/tabs/navigation.h, fs/tabs/parent_folder.h) and, when it did, the
// view starts over for the new location: the filter bar's field is
// emptied like the filter itself. Each returns what its model step does.

void navigate_to(Tab& tab, const fs::TabContext& ctx, std::string_view location,
                 const base::Clock& clock = base::system_clock());
void enter_folder(Tab& tab, const fs::TabContext& ctx, std::string_view location,
                  const base::Clock& clock = base::system_clock());
bool tab_go_back(Tab& tab, const fs::TabContext& ctx, const base::Clock& clock = base::system_clock());
bool tab_go_forward(Tab& tab, const fs::TabContext& ctx, const base::Clock& clock = base::system_clock());
bool navigate_history_to(Tab& tab, const fs::TabContext& ctx, std::size_t index,
                         const base::Clock& clock = base::system_clock());
bool go_to_parent_folder(Tab& tab, const fs::TabContext& ctx, const base::Clock& clock = base::system_clock());

}  // namespace quorin::ui
