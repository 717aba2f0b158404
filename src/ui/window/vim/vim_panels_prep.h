#pragma once

#include <optional>
#include <string>

#include "text/font_context.h"
#include "ui/overlays/toplayer/top_layer_state.h"
#include "ui/window/state/vim_pending_keys.h"

namespace quorin::ui {

struct UiState;

// The count typed so far followed by the pending first key ("12g"); empty
// when nothing is pending.
std::string vim_keys_text(const VimPendingKeys& pending);

// The open palette as the status line shows it: its vim mode and the key
// being recorded so far.
struct PaletteVimMode {
  bool normal = false;
  std::string capture;
};

// Which part of the window the vim keys go to this frame.
struct VimFocus {
  bool vim_mode = false;
  bool sidebar = false;         // the sidebar holds the vim keys
  bool sidebar_filter = false;  // the sidebar's search field has the keyboard
  std::optional<PaletteVimMode> palette;  // the palette is open
};
// The window's vim focus: the sidebar holds it while one of its entries has
// the keyboard focus.
VimFocus window_vim_focus(const UiState& ui, bool vim_mode);

// Before composing: the status line shows the vim mode and the keys typed
// so far ("FIND" while a filter box has the keyboard; the palette's mode
// and recorded key while it is open); the which-key popup
// lists what may follow a pending first key, rebuilt only when the key, its
// scope or the key tables changed. Both go away with vim mode off.
void prepare_vim_panels(UiState& ui, const VimFocus& focus, text::FontContext& fonts);

}  // namespace quorin::ui
