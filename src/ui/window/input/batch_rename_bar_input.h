#pragma once

#include "ui/views/panes/tab_context.h"
#include "text/font_context.h"
#include "ui/views/panes/pane_layout.h"

namespace quorin::ui {

struct UiState;

// Every pane's room for the bar: its height on the pane the bar is open
// on, none elsewhere, so rows end above it.
void sync_rename_bar_heights(UiState& ui);

// A press on the open bar: Cancel closes it, Apply applies, a field takes
// the keyboard. False when the press is not on the bar.
bool batch_rename_bar_press(UiState& ui, const PaneLayout& layout, float x, float y, const ui::TabContext& ctx,
                            text::FontContext& fonts);

}  // namespace quorin::ui
