#pragma once

#include "fs/rows/entry_filter.h"
#include "ui/views/file_view/tab_context.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// The name-search mode an action asking for `asked` leaves: plain when that
// mode is already set, else the asked mode.
fs::SearchMode toggled_search_mode(fs::SearchMode current, fs::SearchMode asked);

// Stores the process-wide name-search mode and marks the settings changed;
// true when the mode differed.
bool set_search_mode(fs::SearchMode mode);

// Filters every tab of the window that has filter text again under the
// mode in force; true when there was one.
bool refilter_filtered_tabs(UiState& ui, const ui::TabContext& ctx);

// Stores the mode for the window's use: when it changed, a query in the
// sidebar's filter is searched again at once and filtered tabs filter
// again. True when the mode changed.
bool set_search_mode(UiState& ui, const ui::TabContext& ctx, fs::SearchMode mode);

// Asks for a mode as the search-mode actions and the filter-mode buttons
// do: the mode toggles against plain, and filtered tabs filter again. True
// when the mode changed.
bool switch_search_mode(UiState& ui, const ui::TabContext& ctx, fs::SearchMode asked);

}  // namespace quorin::ui
