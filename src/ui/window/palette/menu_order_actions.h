#pragma once

#include "text/font_context.h"

namespace quorin::ui {

struct UiState;

// Opens the Context Menu Order page over the settings view, its filter
// empty; a menu the window is still reading its entries for says so.
void open_menu_order_page(UiState& ui, text::FontContext& fonts);
// "Reset Order": clears the order, hidden entries and keys of every menu
// that has any, rebuilds the page and records the reset (with its Undo)
// when something changed. True when something changed.
bool reset_menu_order(UiState& ui, text::FontContext& fonts);

// Registers the page's opener, painter, hit-testing and input handling.
void register_menu_order_page();

}  // namespace quorin::ui
