#pragma once

#include <string>

#include "store/themes/theme_tokens.h"
#include "text/font_context.h"
#include "ui/overlays/palette/palette_state.h"

namespace quorin::ui {

// The colour scheme editor's colour operations. Every change lands in the
// active custom scheme at once and gives the change notice.

// Writes a whole token set into the active custom scheme; the editor's hex
// texts follow and its selected row is taken again.
void apply_scheme_tokens(PaletteState& state, text::FontContext& fonts, const store::ThemeTokens& tokens);
// The editor's colour replaces the selected token.
void store_scheme_colour(PaletteState& state, text::FontContext& fonts);
// Commits a pending rename (a blank name becomes "Custom" and the scheme's
// number), then shows the colour's hex in the query field, selected.
void show_scheme_hex(PaletteState& state, text::FontContext& fonts);
// The query field's text while the editor is open: a rename in progress
// waits, a hex colour recolours the selected token, other texts do nothing.
void scheme_query_edited(PaletteState& state, text::FontContext& fonts);
// Empties the query field and puts `text` in it, selected.
void put_scheme_query(PaletteState& state, text::FontContext& fonts, const std::string& text);

}  // namespace quorin::ui
