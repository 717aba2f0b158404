/*
 * Turns one key press in the file view into vim state changes, actions and repaints. Escape is
 * handled on its own; any other press is reduced to a single character and given to vim_key_step,
 * whose callback carries out an entry through run_vim_entry. The pending key, count and visual
 * flag stay in ui.file_vim between calls, so a command can span several presses. The result tells
 * the caller whether the press was used up here.
 */
#include "ui/vim/file_view_vim_key.h"

#include "base/utf8_iter.h"
#include "store/keys/vim_key_lookup.h"
#include "store/keys/vim_key_table.h"
#include "ui/input/key_predicates.h"
#include "ui/ui_state.h"
#include "ui/vim/run_vim_entry.h"
#include "ui/vim/vim_key_step.h"
#include "ui/vim/visual_mode.h"

namespace quorin::ui {
namespace {

constexpr std::uint32_t kPassingModifiers = platform::kModOption | platform::kModCommand | platform::kModControl;

// The one character a key typed; none for no text or more than one.
std::optional<store::VimKey> vim_character(const platform::KeyInput& key) {
  if (!key.text || key.text->empty()) return std::nullopt;
  std::size_t pos = 0;
  const char32_t c = base::next_code_point(*key.text, pos);
  // next_code_point moves pos past what it read, so a pos short of the end means more text
  // follows: "ab" leaves pos at 1 of 2 and gives none.
  if (pos != key.text->size()) return std::nullopt;
  return static_cast<store::VimKey>(c);
}

// Visual mode switched by an entry: entering it saves where it started,
// leaving it drops that; each action then stretches the selection.
void follow_visual(UiState& ui, const fs::TabContext& ctx, bool was_visual) {
  // run_vim_entry only changes the flag, so the anchor work is done here by comparing it with its
  // value before the step.
  if (ui.file_vim.visual && !was_visual) start_visual_mode(ui);
  if (!ui.file_vim.visual && was_visual) take_visual_anchor(ui, ctx, false);
  extend_visual_selection(ui, ctx);
}

}  // namespace

bool file_view_vim_key(UiState& ui, const fs::TabContext& ctx, const platform::KeyInput& key, std::uint32_t modifiers,
                       const FileViewVimHooks& hooks) {
  // Tested first, so a press with one of these modifiers leaves a pending key or count as it was.
  if ((modifiers & kPassingModifiers) != 0) return false;
  VimPendingKeys& pending = ui.file_vim;
  if (is_key(key, platform::KeyCode::Escape)) {
    const std::uint32_t outcome = vim_escape_pending(pending);
    if (outcome == kVimVisualLeft) take_visual_anchor(ui, ctx, true);
    if (outcome != kVimNothingPending) hooks.repaint();
    // Leaving visual mode repaints but still returns false; only cleared pending keys use up the
    // Escape.
    return outcome == kVimPendingCleared;
  }
  const std::optional<store::VimKey> c = vim_character(key);
  if (!c) return false;
  if (*c == '?' && !key.repeat) {
    pending.key.reset();
    pending.count = 0;
    hooks.show_key_reference();
    hooks.repaint();
    return true;
  }
  // A held key repeats only if it takes a count. A repeated '?' comes here too, since the branch
  // above takes first presses only.
  if (key.repeat && !store::vim_key_takes_count(store::VimScope::FileView,
                                                store::vim_key_pairs(store::VimScope::FileView), *c)) {
    return false;
  }
  // Both are read before the step, which works on `pending` by reference and may change them.
  const bool hinted = pending.pending();
  const bool was_visual = pending.visual;
  const std::uint32_t outcome =
      vim_key_step(pending, store::VimScope::FileView, *c, [&](VimPendingKeys& p, std::uint8_t entry) {
        return run_vim_entry(p, entry, hooks.run_action);
      });
  if (outcome == kVimNotAKey) {
    if (hinted) hooks.repaint();
    return false;
  }
  if (outcome == kVimEntryRan) follow_visual(ui, ctx, was_visual);
  hooks.repaint();
  return true;
}

}  // namespace quorin::ui
