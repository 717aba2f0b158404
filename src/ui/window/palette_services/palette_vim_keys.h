#pragma once

#include <cstdint>

#include "platform/window/key_input.h"
#include "ui/window/palette_services/apply_setting.h"

namespace quorin::ui {

struct UiState;

// The palette's own vim keys on its main list (vim mode on, no page open);
// true when the key was taken. Control (or Super) with D and U moves half
// a page, with J or N one row down, with K or P one row up. The palette
// opens typing: Escape there switches to normal mode, where typed
// characters are matched against the palette's table (counts included):
// moves, jumps (a count jumps to that row), Activate and Descend run the
// row, Ascend closes the palette, EnterInsert types again. Enter, the
// arrows and an Escape with nothing pending are the plain list's.
bool palette_vim_key(UiState& ui, const platform::KeyInput& key, std::uint32_t modifiers,
                     PaletteServices& services);

}  // namespace quorin::ui
