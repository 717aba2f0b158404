#pragma once

#include "ui/views/file_view/tab_context.h"
#include "ui/chrome/sidebar/sidebar_focus.h"

namespace quorin::ui {

struct UiState;

// The keyboard focus goes into the sidebar: it opens and the remembered
// entry takes the focus at its place in the focus order (the first entry
// when it has none there); the file view's pending keys, count and visual
// mode (its anchor dropped unrestored) and the sidebar's pending keys are
// cleared. False, with no focus entry, when the order is empty.
bool enter_sidebar_focus(UiState& ui, SidebarFocusTarget& sidebar, const ui::TabContext& ctx);

// Ends the sidebar's keyboard focus: a focus entry becomes the remembered
// one, the focus goes and the sidebar's pending keys are cleared; with
// `close` the sidebar also closes.
void clear_vim_pending(UiState& ui, SidebarFocusTarget& sidebar, bool close);

// Clears the sidebar's pending key and count; false when neither was set.
bool clear_sidebar_pending_keys(UiState& ui);

}  // namespace quorin::ui
