#pragma once

#include <cstdint>
#include <functional>

#include "platform/window/key_input.h"
#include "store/keys/sidebar_vim_command.h"
#include "text/font_context.h"

namespace quorin::ui {

struct UiState;

// What the sidebar's vim keys reach outside the window state.
struct SidebarVimHooks {
  // Carries out a sidebar key action (and draws the window again).
  std::function<void(store::SidebarKeyAction)> run_action;
  std::function<void()> show_key_reference;
  std::function<void()> repaint;
};

// One key while the sidebar holds the vim keys (Alt and Super not held).
// Control+D and Control+U move half a page and Control+W waits for the
// second key of a leave-towards sequence, unless the key map binds the
// chord; other Control keys go on (false). Escape closes the sidebar's
// menus, else empties a search query (the focus stays), else drops pending
// keys, else leaves the sidebar. Enter and Right stand for "l", Down "j",
// Left "h" and Up "k"; other keys count by the one character they type. Every
// other key is taken, bound or not.
bool sidebar_vim_key(UiState& ui, text::FontContext& fonts, const platform::KeyInput& key, std::uint32_t modifiers,
                     const SidebarVimHooks& hooks);

}  // namespace quorin::ui
