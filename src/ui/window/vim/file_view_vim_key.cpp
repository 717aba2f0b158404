/*
 * Decides whether the vim layer takes a key pressed over the file view, and what the key then
 * does. Control chords are tried first, then other modified keys are let through, then come
 * Escape, "?" and typed characters, so a later stage can rely on the earlier ones having declined.
 * Characters go through vim_key_step, which works on the pending state in ui.file_vim and calls
 * run_vim_entry once an entry is reached.
 */
#include "ui/window/vim/file_view_vim_key.h"

#include "store/keys/chord.h"
#include "store/keys/key_map.h"
#include "store/keys/vim_key_lookup.h"
#include "store/keys/vim_key_table.h"
#include "ui/kit/input/key_predicates.h"
#include "ui/window/state/ui_state.h"
#include "ui/window/vim/run_vim_entry.h"
#include "ui/kit/input/vim_character.h"
#include "ui/window/vim/vim_key_step.h"
#include "ui/window/vim/visual_mode.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {
namespace {

constexpr std::uint32_t kPassingModifiers = platform::kModOption | platform::kModCommand | platform::kModControl;

// Control+D / Control+U: half a page down / up; Control+W: the first key of
// the window commands waits for the second. Each unless the key map binds
// the chord; true when the key was one of them.
bool control_vim_key(VimPendingKeys& pending, const platform::KeyInput& key, std::uint32_t modifiers,
                     const FileViewVimHooks& hooks) {
  if (modifiers != platform::kModControl) return false;
  const auto code = key.physical_key.code();
  if (code != platform::KeyCode::KeyD && code != platform::KeyCode::KeyU && code != platform::KeyCode::KeyW) {
    return false;
  }
  // The comparison above has matched one of three letters, so `code` holds a value and may be
  // dereferenced.
  if (store::action_for_chord(store::chord_from_key(modifiers, *code))) return false;
  if (code == platform::KeyCode::KeyW) {
    if (key.repeat) return true;
    // Only the pending key is set; a count typed before Control+W stays in place for the second
    // key.
    if (const store::VimKey prefix = store::window_prefix_key(); prefix != store::kNoVimKey) {
      pending.key = static_cast<char32_t>(prefix);
    }
    hooks.repaint();
    return true;
  }
  const std::int32_t half = code == platform::KeyCode::KeyD ? 1 : -1;
  hooks.run_command(store::FileCommand{.command = store::file_cmd::HalfPages, .argument = 0, .count = half});
  return true;
}

}  // namespace

bool file_view_vim_key(UiState& ui, const ui::TabContext& ctx, const platform::KeyInput& key, std::uint32_t modifiers,
                       const FileViewVimHooks& hooks) {
  VimPendingKeys& pending = ui.file_vim;
  if (control_vim_key(pending, key, modifiers, hooks)) return true;
  // Control chords that control_vim_key declined leave here too, with the pending keys untouched.
  if ((modifiers & kPassingModifiers) != 0) return false;
  if (is_key(key, platform::KeyCode::Escape)) {
    const std::uint32_t outcome = vim_escape_pending(pending);
    if (outcome == kVimVisualLeft) take_visual_anchor(ui, ctx, true);
    if (outcome != kVimNothingPending) hooks.repaint();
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
  if (key.repeat && !store::vim_key_takes_count(store::VimScope::FileView,
                                                store::vim_key_pairs(store::VimScope::FileView), *c)) {
    return false;
  }
  // Taken before the step, which can change the pending state: when the key turns out to be no vim
  // key, a repaint is needed only if something was pending before it.
  const bool hinted = pending.pending();
  const std::uint32_t outcome =
      vim_key_step(pending, store::VimScope::FileView, *c, [&](VimPendingKeys& p, std::uint8_t entry) {
        return run_vim_entry(p, entry, hooks.run_command);
      });
  if (outcome == kVimNotAKey) {
    if (hinted) hooks.repaint();
    return false;
  }
  // An entry that ran is left out because run_command already draws the window; the other outcomes
  // changed only the pending state.
  if (outcome != kVimEntryRan) hooks.repaint();
  return true;
}

}  // namespace quorin::ui
