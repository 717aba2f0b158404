#include "ui/window/vim/file_view_vim_key.h"

#include "base/utf8_iter.h"
#include "store/keys/chord.h"
#include "store/keys/key_map.h"
#include "store/keys/vim_key_lookup.h"
#include "store/keys/vim_key_table.h"
#include "ui/kit/input/key_predicates.h"
#include "ui/window/ui_state.h"
#include "ui/window/vim/run_vim_entry.h"
#include "ui/window/vim/vim_key_step.h"
#include "ui/window/vim/visual_mode.h"
#include "ui/views/panes/tab_context.h"

namespace quorin::ui {
namespace {

constexpr std::uint32_t kPassingModifiers = platform::kModOption | platform::kModCommand | platform::kModControl;

// The one character a key typed; none for no text or more than one.
std::optional<store::VimKey> vim_character(const platform::KeyInput& key) {
  if (!key.text || key.text->empty()) return std::nullopt;
  std::size_t pos = 0;
  const char32_t c = base::next_code_point(*key.text, pos);
  if (pos != key.text->size()) return std::nullopt;
  return static_cast<store::VimKey>(c);
}

// Control+D / Control+U: half a page down / up, unless the key map binds
// the chord.
std::optional<std::int32_t> control_half_page(const platform::KeyInput& key, std::uint32_t modifiers) {
  if (modifiers != platform::kModControl) return std::nullopt;
  const auto code = key.physical_key.code();
  if (code != platform::KeyCode::KeyD && code != platform::KeyCode::KeyU) return std::nullopt;
  if (store::action_for_chord(store::chord_from_key(modifiers, *code))) return std::nullopt;
  return code == platform::KeyCode::KeyD ? 1 : -1;
}

}  // namespace

bool file_view_vim_key(UiState& ui, const ui::TabContext& ctx, const platform::KeyInput& key, std::uint32_t modifiers,
                       const FileViewVimHooks& hooks) {
  if (const auto half = control_half_page(key, modifiers)) {
    hooks.run_command(store::FileCommand{.command = store::file_cmd::HalfPages, .argument = 0, .count = *half});
    return true;
  }
  if ((modifiers & kPassingModifiers) != 0) return false;
  VimPendingKeys& pending = ui.file_vim;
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
  const bool hinted = pending.pending();
  const std::uint32_t outcome =
      vim_key_step(pending, store::VimScope::FileView, *c, [&](VimPendingKeys& p, std::uint8_t entry) {
        return run_vim_entry(p, entry, hooks.run_command);
      });
  if (outcome == kVimNotAKey) {
    if (hinted) hooks.repaint();
    return false;
  }
  if (outcome != kVimEntryRan) hooks.repaint();
  return true;
}

}  // namespace quorin::ui
