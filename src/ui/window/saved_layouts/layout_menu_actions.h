#pragma once

#include <cstddef>

#include "text/font_context.h"
#include "ui/chrome/sidebar/row_menus.h"
#include "ui/views/file_view/tab_context.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// Runs an entry of the Layouts menus on Layouts row `row` (the section
// menu's entries ignore it): saving the window as a new layout or into
// one, a new blank layout, loading, reloading, duplicating, renaming,
// locking and deleting. Rows past the saved layouts ("(Current Layout)")
// take only the rename. The template dialog's entry is the dialog's own.
void run_layout_menu_action(UiState& ui, LayoutMenuAction action, std::size_t row, const TabContext& tabs,
                            text::FontContext& fonts);

// Saves the window as a new layout under a fresh name, shown by the window,
// its rename field open.
void save_window_as_layout(UiState& ui, text::FontContext& fonts);

// Saves the window into the layout at `index`: the unnamed slot takes
// nothing, a locked layout refuses with a toast; the snapshot the save
// replaced waits in the undo slot for the toast's Undo.
void save_window_into_layout(UiState& ui, std::size_t index, text::FontContext& fonts);

// A copy of the layout at `index` under a unique name built from its own,
// right after it (before the unnamed slot), its rename field open.
void duplicate_layout(UiState& ui, std::size_t index, text::FontContext& fonts);

}  // namespace quorin::ui
