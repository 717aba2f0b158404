#pragma once

#include <cstdint>

#include "text/font_context.h"

namespace quorin::ui {

struct UiState;

// Opens the List view columns page over the settings view.
void open_columns_page(UiState& ui, text::FontContext& fonts);
// The scope chips: 0 "All windows" drops the window's own sets, 1 "This
// window only" gives it a copy of the global ones; the panes take their
// columns again and the page is rebuilt. False when the scope was in effect.
bool choose_columns_scope(UiState& ui, text::FontContext& fonts, std::uint8_t segment);
// A column row's switch and move buttons (-1 up, +1 down), on the sets the
// window shows. False when nothing changed.
bool toggle_page_column(UiState& ui, text::FontContext& fonts, std::size_t row);
bool move_page_column(UiState& ui, text::FontContext& fonts, std::size_t row, int direction);
// "Reset to default": both sets of the window's sets become their defaults;
// a change is recorded, with its Undo only while the window uses the global
// sets. True when something changed.
bool reset_page_columns(UiState& ui, text::FontContext& fonts);

// The open page built again for the sets the window shows now.
void refresh_window_columns_page(UiState& ui, text::FontContext& fonts);

// Registers the page's opener, painter, hit-testing and input handling.
void register_columns_page();

}  // namespace quorin::ui
