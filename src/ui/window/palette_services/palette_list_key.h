#pragma once

#include <cstdint>

#include "ui/window/palette_services/apply_setting.h"

namespace quorin::ui {

struct UiState;

// The keys the palette's list takes when no page or pop-up takes them.
enum class PaletteKey : std::uint8_t { down, up, left, right, enter, tab, escape };
// True when the key was used.
bool palette_list_key(UiState& ui, PaletteKey key, bool shift, bool alt, PaletteServices& services);

}  // namespace quorin::ui
