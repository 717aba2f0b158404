#pragma once

#include <cstdint>
#include <functional>

#include "ui/window/palette_services/apply_setting.h"
#include "ui/overlays/palette/pages/page_input.h"
#include "ui/overlays/palette/settings_element.h"

namespace quorin::ui {

struct UiState;


// Carries out what the pressed element does. True when the hover should be
// recomputed (false where nothing changed: a track press that could not
// scroll, a press on the panel that cancelled nothing).
bool handle_palette_click(UiState& ui, const PaletteClick& click, PaletteServices& services);

// Stops recording a key for a shortcut; true when one was being recorded.
bool cancel_shortcut_capture(PaletteState& state);

}  // namespace quorin::ui
