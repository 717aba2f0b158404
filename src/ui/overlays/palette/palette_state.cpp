/*
 * Creates a window's palette on first use, looks it up without creating it, and spells the
 * recorded shortcut key as UTF-8.
 */
#include "ui/overlays/palette/palette_state.h"

#include "base/utf8_iter.h"

namespace quorin::ui {

void PaletteStateDeleter::operator()(PaletteState* state) const { delete state; }

PaletteState& palette_of(PaletteSlot& slot) {
  if (!slot) slot.reset(new PaletteState());
  return *slot;
}

const PaletteState* find_palette(const PaletteSlot& slot) { return slot.get(); }

std::string capture_chord_text(const PaletteState& state) {
  std::string out;
  // Recording may be active before a key has arrived; the text is then empty.
  if (state.key_capture.active && state.key_capture.character != kNoCapturedKey) {
    base::append_utf8(out, static_cast<char32_t>(state.key_capture.character));
  }
  return out;
}

}  // namespace quorin::ui
