#pragma once

#include <cstdint>

#include "platform/transfer/pasteboard.h"
#include "ui/overlays/palette/pages/scheme_editor/scheme_editor.h"

namespace quorin::ui {

struct UiState;

// Runs one exchange between the open colour scheme editor and the
// clipboard; nothing while the editor is closed. A copy and a paste leave
// an activity entry (copied, imported with its colour count, or nothing
// valid); a paste loads the theme as the editor's working tokens. A probe
// offers a theme text that differs from the active theme and from a
// dismissed offer. True when the window must be drawn again.
bool theme_exchange(UiState& ui, platform::Pasteboard& pasteboard, std::uint8_t mode);

// Asks for a probe when the colour scheme editor is open (the window came
// back to the front).
void ask_theme_probe(UiState& ui);

// The exchange the editor asked for during the event, taken out and run.
bool run_theme_exchange_request(UiState& ui, platform::Pasteboard& pasteboard);

}  // namespace quorin::ui
