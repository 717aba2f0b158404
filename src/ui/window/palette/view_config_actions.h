#pragma once

#include "text/font_context.h"

namespace quorin::ui {

struct UiState;

// Opens the View Configuration page over the settings view, its query empty.
void open_view_config_page(UiState& ui, text::FontContext& fonts);
// Closes it (the query emptied); false when it was not open.
bool close_view_config_page(UiState& ui, text::FontContext& fonts);
// "Reset Tables": the built-in zoom tables and HD list again, the query
// emptied and the page rebuilt; a change is recorded with its Undo. True
// when something changed.
bool reset_view_config_tables(UiState& ui, text::FontContext& fonts);

// Registers the page's opener, painter, hit-testing and input handling.
void register_view_config_page();

}  // namespace quorin::ui
