#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "base/clock.h"
#include "ui/views/file_view/tab.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {

// Moving a tab elsewhere or listing it again, as the window does it: the
// folder model moves (fs/tabs/navigation.h, fs/tabs/parent_folder.h,
// fs/tabs/refresh_in_place.h) and the view follows (follow_model_changes):
// a new location starts the view over, the filter bar's field emptied like
// the filter itself. Each returns what its model step does.

void navigate_to(Tab& tab, const TabContext& ctx, std::string_view location,
                 const base::Clock& clock = base::system_clock());
void enter_folder(Tab& tab, const TabContext& ctx, std::string_view location,
                  const base::Clock& clock = base::system_clock());
bool tab_go_back(Tab& tab, const TabContext& ctx, const base::Clock& clock = base::system_clock());
bool tab_go_forward(Tab& tab, const TabContext& ctx, const base::Clock& clock = base::system_clock());
bool navigate_history_to(Tab& tab, const TabContext& ctx, std::size_t index,
                         const base::Clock& clock = base::system_clock());
bool go_to_parent_folder(Tab& tab, const TabContext& ctx, const base::Clock& clock = base::system_clock());
// The view keeps its scroll; the row cache starts over.
void restart_listing(Tab& tab, const TabContext& ctx, const base::Clock& clock = base::system_clock());
std::vector<std::size_t> refresh_in_place(Tab& tab, const TabContext& ctx);
std::vector<std::size_t> finish_refresh(Tab& tab, const TabContext& ctx, fs::DirListing listing);

}  // namespace quorin::ui
