#pragma once

#include <string>

#include "ui/views/file_view/tab_context.h"
#include "ui/views/file_view/tab.h"

namespace quorin::ui {

// The title of a tab: for a terminal the shell's name and its folder's name
// joined by " · "; for every other tab its location's display name.
std::string tab_title(const Tab& tab, const ui::TabContext& ctx);

// Recomputes the title; when it changed, stores it and reshapes the title
// and breadcrumb labels.
void update_tab_title(Tab& tab, const ui::TabContext& ctx);

}  // namespace quorin::ui
