#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "fs/listing/child_loads.h"
#include "ui/views/file_view/tab.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {

// The column stack changed as the window does it: the folder model changes
// (fs/tabs/column_view.h, fs/tabs/tab_title.h) and the columns view follows
// (each column's scroll offset and width, the strip's scroll, the preview
// stage, the breadcrumb's scroll and labels). Each returns what its model
// step does.

std::optional<fs::ChildLoadRequest> open_in_column(Tab& tab, std::size_t i, std::string path, bool open_new_column);
std::optional<fs::ChildLoadRequest> select_column_row(Tab& tab, std::size_t i, std::size_t row);
void sync_column_stack(Tab& tab);
bool sync_column_breadcrumb(Tab& tab, const TabContext& ctx);

}  // namespace quorin::ui
