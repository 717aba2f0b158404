#pragma once

#include <cstdint>
#include <optional>

#include "ui/views/file_view/tab_context.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// What a filter hit's menu item asks for: "local_open_here" (its own
// folder in the focused tab), "local_open_new_tab", "local_open_parent",
// "local_open_parent_new_tab"; none for other ids. Without a row nothing is
// to be opened (which 2). `focus_new_tab` is the setting that activates
// tabs opened from menus.
std::optional<LocalOpenRequest> local_open_request_for(std::string_view id, std::optional<std::size_t> row,
                                                       bool focus_new_tab);

// Takes the window's pending request (which goes back to 2) and opens the
// filter hit it names: a folder itself for which 0, else the folder holding
// the hit with the hit under the cursor. True when something was opened.
bool take_local_open_request(UiState& ui, const ui::TabContext& ctx);

}  // namespace quorin::ui
