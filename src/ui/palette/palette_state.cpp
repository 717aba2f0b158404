/*
 * Creates the palette state at the first mutable access; the const lookup creates nothing and may
 * return null.
 */
#include "ui/palette/palette_state.h"

#include "ui/ui_state.h"

namespace quorin::ui {

void PaletteStateDeleter::operator()(PaletteState* state) const { delete state; }

PaletteState& palette_of(UiState& ui) {
  if (!ui.palette_state) ui.palette_state.reset(new PaletteState());
  return *ui.palette_state;
}

const PaletteState* find_palette(const UiState& ui) { return ui.palette_state.get(); }

}  // namespace quorin::ui
