#pragma once

#include <cstdint>

#include "platform/window/key_input.h"
#include "text/font_context.h"
#include "ui/overlays/palette/palette_state.h"
#include "ui/window/palette/shortcut_capture.h"

namespace quorin::ui {

// The vim keys page's keys (the page is open). Not recording: Enter on a
// vim row arms the recording, on a key-map row unbinds that shortcut; Up and
// Down move the selection; Control+1/2/3 show the file view's, the
// sidebar's or the palette's table; Escape closes the page with its filter
// emptied; other keys edit the filter. Recording: Escape ends it; Backspace
// or Delete unbinds the row (or forgets a first key); a typed character is
// the first key (digits and "?" refused), a second one binds the sequence,
// Enter after one key binds that key alone. A refused binding shows why
// and keeps recording. Keys with Control, Alt or Super and keys typing no
// single character are ignored while recording.
PageKey vim_keys_page_key(PaletteState& state, const platform::KeyInput& key, std::uint32_t modifiers,
                          text::FontContext& fonts);

}  // namespace quorin::ui
