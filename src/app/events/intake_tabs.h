#pragma once

#include <cstdint>
#include <functional>

#include "fs/tabs/file_tab.h"
#include "fs/tabs/tab_context.h"
#include "ui/ui_state.h"

namespace quorin::app {

// Every tab of every pane, panes in tree order.
void for_each_tab(ui::UiState& ui, const std::function<void(fs::FileTab&)>& visit);

// Lists the active tab of the tree pane again after its folder changed on
// disk. Nothing when no tree pane has the id.
void reload_pane(ui::UiState& ui, std::uint32_t pane_id, const fs::TabContext& ctx);

// After files changed on disk: a tab whose folder is gone is listed again,
// so it shows that the folder no longer exists. Tabs that already show a
// listing problem, slow locations and virtual locations are left alone.
// True when some tab was listed again.
bool relist_vanished_tabs(ui::UiState& ui, const fs::TabContext& ctx);

}  // namespace quorin::app
