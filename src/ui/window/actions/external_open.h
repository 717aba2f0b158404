#pragma once

#include <string_view>

#include "ui/views/file_view/tab_context.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// A folder handed to the window from outside. The tab that already shows
// it (see find_tab_showing; the panes laid out at the window's logical
// size) is activated and its pane focused; false when no tab shows it.
bool activate_tab_showing(UiState& ui, std::string_view location, float logical_width, float logical_height);

// Opens the location in a new active tab of the focused pane, a visit to
// it like any other.
void open_in_new_active_tab(UiState& ui, const TabContext& ctx, std::string_view location);

// Selects the item in the focused tab and scrolls it into view.
void reveal_in_focused_tab(UiState& ui, const TabContext& ctx, std::string_view item_path);

}  // namespace quorin::ui
