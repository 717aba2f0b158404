#pragma once

#include "text/font_context.h"
#include "ui/window/palette/apply_setting.h"

namespace quorin::ui {

struct UiState;

// The Quick Bar page's operations on the window.

// Opens the page with its filter emptied.
void open_quick_bar_page(UiState& ui, text::FontContext& fonts);
// Takes the page out of the palette; true when it was open.
bool close_quick_bar_page(UiState& ui);
// Puts the eleven default buttons back; false when the bar holds them
// already (nothing is then marked changed).
bool reset_quick_bar_buttons(UiState& ui, text::FontContext& fonts);

// Registers the page's opener, hooks, painter and input handlers.
void register_quick_bar_page();

}  // namespace quorin::ui
