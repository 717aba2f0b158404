#pragma once

#include <cstdint>

#include "text/font_context.h"
#include "ui/palette/apply_setting.h"

namespace quorin::ui {

struct UiState;

// After the query text changed: hands the text to the open page that filters
// by it (the keyboard shortcuts page), else to path mode; the settings view
// goes back to its first row. Always filters the list again.
void route_query_edit(UiState& ui, text::FontContext& fonts);

// The keys the palette's list takes when no page or pop-up takes them.
enum class PaletteKey : std::uint8_t { down, up, left, right, enter, tab, escape };
// True when the key was used.
bool palette_list_key(UiState& ui, PaletteKey key, bool shift, bool alt, PaletteServices& services);

}  // namespace quorin::ui
