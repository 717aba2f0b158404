/*
 * Lets the file view's vim keys drive the focused pane's open history list. A key becomes a vim
 * character and goes through vim_key_step with ui.file_vim, the pending state the file view uses
 * too, but the entry found is mapped to a highlight move, a jump, an opening or a close instead of
 * a file command. Opening a place closes the list before navigating.
 */
#include "ui/window/vim/history_dropdown_vim_key.h"

#include <algorithm>
#include <optional>

#include "store/keys/vim_key_lookup.h"
#include "store/keys/vim_key_table.h"
#include "ui/chrome/window_panes/pane_history.h"
#include "ui/chrome/tabs/open_tabs.h"
#include "ui/kit/input/key_predicates.h"
#include "ui/views/file_view/tab_navigation.h"
#include "ui/window/state/ui_state.h"
#include "ui/kit/input/vim_character.h"
#include "ui/window/vim/vim_key_step.h"
#include "ui/window/vim/visual_mode.h"

namespace quorin::ui {
namespace {

using platform::KeyCode;
using FileEntry = store::FileVimEntry;

// An entry ran on the list (in the code space of vim_key_step's outcomes).
constexpr std::uint32_t kHistoryEntryRan = 317;

// The named keys are matched before the typed character, so they work with counts like the letters
// do: 3 and then Down moves three rows, as "3j" does.
std::optional<store::VimKey> list_key(const platform::KeyInput& key) {
  if (is_key(key, KeyCode::ArrowDown)) return 'j';
  if (is_key(key, KeyCode::ArrowUp)) return 'k';
  if (is_key(key, KeyCode::Enter) || is_key(key, KeyCode::NumpadEnter)) return 'l';
  return vim_character(key);
}

// The highlighted place becomes the tab's, unless it is already; the list
// closes either way.
void open_highlighted(UiState& ui, const TabContext& ctx, Pane& pane) {
  Tab& tab = active_tab(pane);
  // Copied before the list closes, so the target does not depend on what closing does to the
  // highlight.
  const std::optional<std::size_t> target = pane.history_highlight;
  close_history_dropdown(pane);
  // Nothing is navigated without a highlight, for the place already shown, or for an index at or
  // past the end of the history.
  if (!target || *target == tab.history_index || *target >= tab.history.size()) return;
  if (navigate_history_to(tab, ctx, *target)) after_pane_navigated(window_panes(ui), pane.id, tab.location, ctx);
}

// `typed` is the count as entered, 0 when there was none, and `n` is the same but at least 1. A
// half page thus moves 5 rows without a count and 10 with a count of 2, while the jumps need
// `typed` to tell no count from a count of 1.
void run_entry(UiState& ui, const TabContext& ctx, Pane& pane, std::uint8_t entry, std::uint32_t typed) {
  const auto n = static_cast<int>(std::max<std::uint32_t>(typed, 1));
  switch (static_cast<FileEntry>(entry)) {
    case FileEntry::CursorDown: history_move(pane, n); return;
    case FileEntry::CursorUp: history_move(pane, -n); return;
    case FileEntry::HalfPageDown: history_move(pane, 5 * n); return;
    case FileEntry::HalfPageUp: history_move(pane, -5 * n); return;
    case FileEntry::JumpTop:
    case FileEntry::JumpBottom:
      if (typed == 0) {
        history_jump(pane, static_cast<FileEntry>(entry) == FileEntry::JumpTop ? -1 : 1);
      } else {
        // Counts start at 1 and rows at 0, so a count of 4 highlights index 3; `n` is at least 1,
        // so the index cannot wrap below zero.
        history_highlight_row(pane, static_cast<std::size_t>(n - 1));
      }
      return;
    case FileEntry::Activate: open_highlighted(ui, ctx, pane); return;
    case FileEntry::OpenRecent: close_history_dropdown(pane); return;
    default: return;  // visual mode is not entered over the list
  }
}

}  // namespace

void history_dropdown_vim_key(UiState& ui, const TabContext& ctx, const platform::KeyInput& key,
                              const HistoryDropdownVimHooks& hooks) {
  Pane& pane = focused_pane(ui);
  VimPendingKeys& pending = ui.file_vim;
  if (is_key(key, KeyCode::Escape)) {
    if (key.repeat) return;
    const std::uint32_t outcome = vim_escape_pending(pending);
    if (outcome == kVimVisualLeft) take_visual_anchor(ui, ctx, true);
    // Only an Escape that dropped pending keys leaves the list open; one that ended visual mode
    // closes it as well.
    if (outcome != kVimPendingCleared) close_history_dropdown(pane);
    hooks.repaint();
    return;
  }
  const std::optional<store::VimKey> c = list_key(key);
  if (!c) return;
  if (*c == '?') {
    if (key.repeat) return;
    pending.key.reset();
    pending.count = 0;
    hooks.show_key_reference();
    hooks.repaint();
    return;
  }
  if (key.repeat && !store::vim_key_takes_count(store::VimScope::FileView,
                                                store::vim_key_pairs(store::VimScope::FileView), *c)) {
    return;
  }
  vim_key_step(pending, store::VimScope::FileView, *c, [&](VimPendingKeys& p, std::uint8_t entry) {
    // The cap bounds the count before run_entry casts it to int and multiplies it by 5.
    const std::uint32_t typed = std::min<std::uint32_t>(p.count, kVimCountCap);
    p.count = 0;
    // open_highlighted needs an active tab, so a pane without tabs runs nothing, though the count
    // is used up all the same.
    if (!pane.tabs.empty()) run_entry(ui, ctx, pane, entry, typed);
    return kHistoryEntryRan;
  });
  hooks.repaint();
}

}  // namespace quorin::ui
