#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/window/key_input.h"
#include "store/keys/chord.h"
#include "text/font_context.h"
#include "ui/overlays/palette/pages/page_input.h"
#include "ui/overlays/palette/palette_state.h"

namespace quorin::ui {


// Whether the keyboard shortcuts page waits for a chord for its selected row.
bool shortcut_capture_armed(const PaletteState& state);

// The keyboard shortcuts page's keys. Not recording: Enter arms the
// recording for the selected row, Up and Down move the selection, Escape
// closes the page with its filter emptied, other keys edit the filter.
// Recording (repeats and keys without a key code are ignored, so are the
// modifier keys alone, Fn, Meta and keys config.ini has no name for):
// Escape ends it, Backspace without a modifier unbinds the row's action,
// any other key is recorded with the modifiers held.
PageKey shortcut_page_key(PaletteState& state, const platform::KeyInput& key, std::uint32_t modifiers,
                          text::FontContext& fonts);

// Binds the chord to the selected row's action (an action that held it
// loses it), ends the recording and shows the rows' bindings anew; config.ini
// is written. A refused chord binds nothing: its reason shows and the
// recording goes on.
void apply_captured_chord(PaletteState& state, const store::Chord& chord);

// Empties the palette's query and filters the list again (a page closed by
// Escape).
void clear_palette_query(PaletteState& state, text::FontContext& fonts);

// Escape on a page: it closes and the query is emptied.
template <class Page>
PageKey close_page(PaletteState& state, text::FontContext& fonts) {
  state.close<Page>();
  clear_palette_query(state, fonts);
  return PageKey::Changed;
}

// Up or Down on a page's list of `count` rows: the selection moves one row,
// stopping at the ends.
PageKey step_selection(std::size_t& selected, std::size_t count, bool down);

}  // namespace quorin::ui
