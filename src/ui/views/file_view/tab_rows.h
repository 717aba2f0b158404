#pragma once

#include <cstddef>
#include <string_view>

#include "base/clock.h"
#include "fs/tabs/tree_expansion.h"
#include "store/dirstats/dir_stats.h"
#include "ui/views/file_view/tab.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {

// The tab's rows and their cells changed as the window does it: the folder
// model changes (fs/rows/view_rows.h, fs/tabs/tree_expansion.h,
// fs/tabs/folder_stats.h) and the labels follow: the counts, a row's
// statistics cells. Each returns what its model step does.

void rebuild_and_relabel(Tab& tab, const TabContext& ctx, const base::Clock& clock = base::system_clock());
fs::ExpandResult toggle_expanded(Tab& tab, const TabContext& ctx, std::string_view folder,
                                 const base::Clock& clock = base::system_clock());
bool apply_folder_stats(Tab& tab, std::string_view path, std::size_t index_hint, const store::DirStats& stats,
                        const TabContext& ctx);

}  // namespace quorin::ui
