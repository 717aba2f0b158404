#pragma once

#include <cstddef>

#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {

struct UiState;

// The sidebar takes the keyboard: it opens, the entry it had when it was
// last left (else the first) takes the focus and is scrolled into view in
// a window of that logical size, and every pending vim key, count and
// visual mode is dropped. False, with no focus, when it has no entries.
bool focus_sidebar_keyboard(UiState& ui, const TabContext& ctx, float window_width, float window_height);

// The sidebar gives the keyboard back: its focused entry is remembered for
// the next time and its pending vim keys dropped; with `collapse` it also
// hides.
void leave_sidebar_keyboard(UiState& ui, bool collapse);

// The last row of the section at the index takes the keyboard focus and is
// scrolled into view; nothing when the section has no rows.
void focus_last_sidebar_row(UiState& ui, std::size_t section_index, float window_width, float window_height);

// Whether the sidebar holds the vim keys (it has a focused entry).
bool sidebar_has_keyboard(const UiState& ui);

}  // namespace quorin::ui
