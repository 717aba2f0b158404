#pragma once

#include <functional>

#include "platform/window/key_input.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {

struct UiState;

struct HistoryDropdownVimHooks {
  std::function<void()> show_key_reference;
  std::function<void()> repaint;
};

// One key for the focused pane's open history drop-down while vim mode is
// on (no Control, Alt or Super held): the file view's keys act on the list.
// The cursor and half-page moves (five rows a half page) and the jumps move
// the highlight (a count jumps to that row), Activate goes to the
// highlighted place and closes the list, OpenRecent and Escape (with
// nothing pending) close it. Down, Up and Enter stand for "j", "k" and "l".
// The key is always taken.
void history_dropdown_vim_key(UiState& ui, const TabContext& ctx, const platform::KeyInput& key,
                              const HistoryDropdownVimHooks& hooks);

}  // namespace quorin::ui
