#pragma once

#include <cstdint>
#include <optional>

#include "ui/views/file_view/tab_context.h"
#include "platform/window/key_input.h"
#include "store/keys/action.h"
#include "ui/window/text_routing/text_input_keys.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// Escape in a focused filter box: empties the active tab's filter field and
// filter, shows the tab's whole list again and takes the keyboard focus from
// the box. False (nothing done) while no filter box has the focus.
bool clear_pane_filter(UiState& ui, const ui::TabContext& ctx);

// A key while a pane's filter box has the keyboard: the list moves bound to
// the key (without Control, Alt or Super) are left for the caller to run,
// Enter leaves the box with its text, Escape clears and leaves it, a bound
// chord that edits nothing leaves the box with its text and is left for the
// caller to run, and every other key edits the field. While the box
// composes, keys do nothing.
struct PaneFilterKey {
  std::optional<store::Action> action;  // to run; after a list move the box keeps the focus
  bool changed = false;                 // something is to be drawn again
};
PaneFilterKey pane_filter_key(const TextRouting& r, const platform::KeyInput& key, std::uint32_t modifiers,
                              const TextPasteboard& pasteboard);

}  // namespace quorin::ui
