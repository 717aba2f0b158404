#pragma once

#include <cstdint>

#include "platform/window/key_input.h"
#include "text/font_context.h"
#include "ui/overlays/palette/palette_state.h"
#include "ui/window/palette/shortcut_capture.h"

namespace quorin::ui {

// The context menu order page's keys (the page is open). While the
// selected item's accelerator is typed: Backspace or Delete clears it,
// Escape stops the typing, a typed character becomes it. Otherwise
// Alt+Up and Alt+Down move the selected item up and down the menu (the
// order is kept), Up and Down move the selection, Escape closes the page
// with its filter emptied, other keys edit the filter.
PageKey menu_order_page_key(PaletteState& state, const platform::KeyInput& key, std::uint32_t modifiers,
                            text::FontContext& fonts);

}  // namespace quorin::ui
