#pragma once

#include <cstdint>
#include <functional>

#include "ui/views/file_view/tab_context.h"
#include "platform/window/key_input.h"
#include "store/keys/file_command.h"

namespace quorin::ui {

struct UiState;

// What the file view's vim keys reach outside the window state.
struct FileViewVimHooks {
  // Carries out a file-view command (and draws the window again).
  std::function<void(store::FileCommand)> run_command;
  std::function<void()> show_key_reference;
  std::function<void()> repaint;
};

// One key for the file view's vim layer (vim mode on, no dialog, palette or
// field took it). True when the layer took the key, so it runs no binding:
// a count digit, the first key of a sequence, a finished or failed
// sequence, a single-key entry, "?" and an Escape that dropped pending
// keys. Control+D and Control+U move half a page down and up, and
// Control+W waits for the second key of a window command, unless the key
// map binds them. Keys with Alt or Super, other Control keys, keys that type nothing or
// more than one character, repeats of keys that do not repeat, and keys
// bound to nothing go on (Escape after leaving visual mode too).
bool file_view_vim_key(UiState& ui, const ui::TabContext& ctx, const platform::KeyInput& key, std::uint32_t modifiers,
                       const FileViewVimHooks& hooks);

}  // namespace quorin::ui
