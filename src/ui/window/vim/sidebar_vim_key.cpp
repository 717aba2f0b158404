#include "ui/window/vim/sidebar_vim_key.h"

#include <optional>

#include "store/keys/chord.h"
#include "store/keys/key_map.h"
#include "store/keys/vim_key_table.h"
#include "ui/chrome/sidebar/sidebar_filter.h"
#include "ui/chrome/sidebar/sidebar_focus_order.h"
#include "ui/kit/input/key_predicates.h"
#include "ui/window/state/ui_state.h"
#include "ui/kit/input/vim_character.h"
#include "ui/window/vim/sidebar_focus_vim.h"
#include "ui/window/vim/vim_key_step.h"

namespace quorin::ui {
namespace {

using platform::KeyCode;

// A sidebar entry ran (in the code space of vim_key_step's outcomes).
constexpr std::uint32_t kVimSidebarEntryRan = 316;

// The keys that stand for a vim character in the sidebar.
std::optional<store::VimKey> standing_for(const platform::KeyInput& key) {
  struct Stand {
    KeyCode code;
    char c;
  };
  static constexpr Stand kStands[] = {{KeyCode::Enter, 'l'},     {KeyCode::NumpadEnter, 'l'},
                                      {KeyCode::ArrowRight, 'l'}, {KeyCode::ArrowDown, 'j'},
                                      {KeyCode::ArrowLeft, 'h'},  {KeyCode::ArrowUp, 'k'}};
  for (const Stand& s : kStands) {
    if (is_key(key, s.code)) return s.c;
  }
  return std::nullopt;
}

// Escape: the first of the sidebar's menus, its search query, its pending
// keys and its keyboard focus that there is to end.
void escape(UiState& ui, text::FontContext& fonts, const SidebarVimHooks& hooks) {
  Sidebar& s = *ui.sidebar;
  if (close_sidebar_popups(s)) {
  } else if (is_not_blank(s.filter.query)) {
    // The query goes, the keyboard stays in the sidebar.
    clear_sidebar_filter(s, ui.name_search, fonts);
    focus_entry_at(s, focus_order(s), 0);
  } else if (clear_sidebar_pending_keys(ui)) {
  } else {
    hooks.run_action(store::SidebarKeyAction{store::SidebarKeyActionKind::Leave, 0, 0});
    return;
  }
  hooks.repaint();
}

// Control+D, Control+U and Control+W, unless the key map binds the chord:
// true when the key was one of them.
bool control_key(UiState& ui, const platform::KeyInput& key, std::uint32_t modifiers, const SidebarVimHooks& hooks) {
  if (modifiers != platform::kModControl) return false;
  const auto code = key.physical_key.code();
  if (code != KeyCode::KeyD && code != KeyCode::KeyU && code != KeyCode::KeyW) return false;
  if (store::action_for_chord(store::chord_from_key(modifiers, *code))) return false;
  if (code == KeyCode::KeyW) {
    if (key.repeat) return true;
    const store::VimKeyPair leave =
        store::scope_vim_key(store::VimScope::Sidebar, store::vim_entry(store::SidebarVimEntry::LeavePaneLeft));
    if (leave.is_sequence()) ui.sidebar_vim.key = static_cast<char32_t>(leave.first);
    hooks.repaint();
    return true;
  }
  hooks.run_action(store::SidebarKeyAction{store::SidebarKeyActionKind::HalfPage, 0, code == KeyCode::KeyD ? 1 : -1});
  return true;
}

}  // namespace

bool sidebar_vim_key(UiState& ui, text::FontContext& fonts, const platform::KeyInput& key, std::uint32_t modifiers,
                     const SidebarVimHooks& hooks) {
  if ((modifiers & platform::kModControl) != 0) return control_key(ui, key, modifiers, hooks);
  if (is_key(key, KeyCode::Escape)) {
    if (!key.repeat) escape(ui, fonts, hooks);
    return true;
  }
  const std::optional<store::VimKey> c = standing_for(key).or_else([&] { return vim_character(key); });
  if (!c) return true;
  if (key.repeat && !store::sidebar_key_takes_count(*c)) return true;
  VimPendingKeys& pending = ui.sidebar_vim;
  if (*c == '?') {
    if (key.repeat) return true;
    pending = VimPendingKeys{};
    hooks.show_key_reference();
    hooks.repaint();
    return true;
  }
  const std::uint32_t outcome =
      vim_key_step(pending, store::VimScope::Sidebar, *c, [&](VimPendingKeys& p, std::uint8_t entry) {
        std::uint32_t count = p.count;
        p.count = 0;
        hooks.run_action(store::sidebar_vim_command(count, entry));
        return kVimSidebarEntryRan;
      });
  if (outcome != kVimSidebarEntryRan) hooks.repaint();
  return true;
}

}  // namespace quorin::ui
