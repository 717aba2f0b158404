#pragma once

#include "text/font_context.h"
#include "ui/overlays/palette/palette_state.h"

namespace quorin::ui {

// After the query text changed: hands the text to the open page that filters
// by it (the Appearance page's font list, the keyboard shortcuts page), else to path mode; the settings view
// goes back to its first row. Always filters the list again.
void route_query_edit(PaletteState& state, text::FontContext& fonts);
// Empties the query and routes it (a page closed by Escape).
void clear_palette_query(PaletteState& state, text::FontContext& fonts);

// Whether typing goes into the query: no page is open, or the open page
// filters its rows by the query (the keyboard shortcuts and vim keys
// pages, the font list); the other pages type into their own filter line.
bool query_takes_typing(const PaletteState& state);
// The open page filters by its own filter line (not the query).
bool page_types_into_filter(const PaletteState& state);
// A row of the open page is being edited in the query field.
bool page_text_edit_open(const PaletteState& state);

}  // namespace quorin::ui
