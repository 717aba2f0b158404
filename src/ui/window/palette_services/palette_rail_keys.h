#pragma once

#include "platform/window/key_input.h"
#include "ui/overlays/palette/palette_state.h"

namespace quorin::ui {

// Tab on the settings list hands the keyboard to the category rail, on the
// section shown; false when the rail is not shown or has no entries.
bool focus_palette_rail(PaletteState& state);

// Keys while the rail holds the keyboard; false when it does not (the
// focus is dropped when the rail went away). Up and Down move between the
// sections, Enter opens the one reached and gives the keyboard back to the
// list, Escape and Tab give it back as it is; with vim keys on also j, k,
// l (open) and h (back). The rail takes every other key and does nothing.
bool palette_rail_key(PaletteState& state, const platform::KeyInput& key, bool vim);

}  // namespace quorin::ui
