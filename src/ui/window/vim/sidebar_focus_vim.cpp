/*
 * Moves the keyboard focus into and out of the sidebar, keeping the entry that was left so that
 * the next visit can start there.
 */
#include "ui/window/vim/sidebar_focus_vim.h"

#include "ui/window/state/ui_state.h"
#include "ui/window/vim/visual_mode.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {

bool enter_sidebar_focus(UiState& ui, SidebarFocusTarget& sidebar, const ui::TabContext& ctx) {
  SidebarFocusState& state = sidebar.focus_state();
  state.open = true;
  state.focus = state.remembered;
  // With an empty order only the focus is undone: the sidebar stays open and the file view keeps
  // its pending keys.
  if (sidebar.focus_order().empty()) {
    state.focus.reset();
    return false;
  }
  sidebar.focus_entry_at(sidebar.focus_position().value_or(0));
  take_visual_anchor(ui, ctx, false);
  ui.file_vim = VimPendingKeys{};
  ui.sidebar_vim = VimPendingKeys{};
  return true;
}

void clear_vim_pending(UiState& ui, SidebarFocusTarget& sidebar, bool close) {
  SidebarFocusState& state = sidebar.focus_state();
  // Without a focused entry the remembered one is kept, so a second call does not lose it.
  if (state.focus) state.remembered = state.focus;
  state.focus.reset();
  ui.sidebar_vim = VimPendingKeys{};
  if (close) state.open = false;
}

bool clear_sidebar_pending_keys(UiState& ui) {
  if (!ui.sidebar_vim.pending()) return false;
  ui.sidebar_vim.key.reset();
  ui.sidebar_vim.count = 0;
  return true;
}

}  // namespace quorin::ui
