/*
 * Treats a palette that is not found in its slot like a hidden one.
 */
#include "ui/window/state/palette_shown.h"

#include "ui/overlays/palette/palette_state.h"

namespace quorin::ui {

bool palette_shown(const UiState& ui) {
  const PaletteState* found = find_palette(ui.palette_state);
  return found != nullptr && found->shown;
}

}  // namespace quorin::ui
