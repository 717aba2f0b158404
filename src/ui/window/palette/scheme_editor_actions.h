#pragma once

#include "text/font_context.h"
#include "ui/overlays/palette/palette_state.h"

namespace quorin::ui {

// Deletes the active custom scheme and closes the editor. With none left
// the built-in light or dark theme takes over, by the scheme's base.
void delete_scheme(PaletteState& state);

// Registers the colour scheme editor's hit-test, header painter and input
// handlers.
void register_scheme_editor_page();

}  // namespace quorin::ui
