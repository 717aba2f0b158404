#pragma once

#include <cstdint>

#include "fs/tabs/tab_context.h"

namespace quorin::ui {

struct UiState;

// Lists the active tab of the tree pane with that id again in place,
// keeping selection, cursor, expansion and counted folder sizes, and asks
// for the sizes of the folders it could not keep them for. Nothing when no
// tree pane has the id or its tab shows no listing (a preview, a terminal,
// a sidebar section, the start page).
void reload_pane(UiState& ui, std::uint32_t pane_id, const fs::TabContext& ctx);
void reload_focused_pane(UiState& ui, const fs::TabContext& ctx);

}  // namespace quorin::ui
