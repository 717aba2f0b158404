#pragma once

#include <cstddef>
#include <string_view>

#include "ui/views/file_view/tab_context.h"
#include "ui/chrome/sidebar/sidebar_filter.h"
#include "ui/chrome/tabs/open_tabs.h"

namespace quorin::ui {

struct UiState;

// Starts the search once it is due; true then.
bool run_filter_debounce(UiState& ui, FilterInstant now);

// Starts the window's name search for the text in the current mode, or,
// when the text is too short or its pattern invalid, clears the hits.
// True when a search started.
bool start_search(UiState& ui, std::string_view text);

// The keyboard goes to the sidebar's filter field; a closed sidebar opens.
void focus_sidebar_filter(UiState& ui);

// Opens a hit of the filter list in the focused pane: a folder itself
// (unless `parent`), anything else its parent folder with the cursor put on
// the hit. False when nothing was opened.
bool open_filter_hit(UiState& ui, const ui::TabContext& ctx, std::size_t hit, TabOpenMode mode, bool parent);

}  // namespace quorin::ui
