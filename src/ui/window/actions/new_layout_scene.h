#pragma once

#include <string_view>

#include "store/session/window_snapshot.h"
#include "text/font_context.h"
#include "ui/views/panes/tab_context.h"

namespace quorin::ui {

struct UiState;

// Saves a new layout named after `base` (numbered when the name is taken)
// before the unsaved-scene entry, makes it the window's layout, shows its
// panes in place of the window's and opens the rename input on its row.
void save_and_show_new_layout(UiState& ui, text::FontContext& fonts, const ui::TabContext& ctx,
                              std::string_view base, store::WindowSnapshot snapshot);

}  // namespace quorin::ui
