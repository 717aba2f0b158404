#include "store/keys/chord_text.h"
#include "store/keys/key_map.h"
#include "store/settings/settings_signals.h"
#include "ui/kit/input/key_predicates.h"
#include "ui/overlays/palette/pages/key_pages/key_page_keys.h"
#include "ui/overlays/palette/pages/keyboard_shortcuts/keyboard_shortcuts.h"
#include "ui/overlays/palette/pages/page_services.h"
#include "ui/overlays/palette/palette_state.h"

namespace quorin::ui::pages {

namespace {

using platform::KeyCode;

constexpr std::uint32_t kChordModifiers =
    platform::kModShift | platform::kModControl | platform::kModOption | platform::kModCommand;

// Keys a recording waits past: the modifiers alone, Fn and Meta, and keys
// config.ini could not name (the binding would not survive a restart).
bool waits_past(KeyCode code) {
  if (platform::is_modifier_key(code)) return true;
  if (code == KeyCode::Fn || code == KeyCode::FnLock || code == KeyCode::Meta || code == KeyCode::Hyper) return true;
  const store::Chord chord = store::chord_from_key(0, code);
  return !store::parse_chord_config_text(store::chord_config_text(chord)).has_value();
}

// A key while the page records (repeats and keys without a key code are
// ignored, so are the modifier keys alone, Fn, Meta and keys config.ini has
// no name for): Escape ends it, Backspace without a modifier unbinds the
// row's action, any other key is recorded with the modifiers held.
PageKey record_key(PaletteState& palette, const platform::KeyInput& key, std::uint32_t modifiers) {
  const auto code = key.physical_key.code();
  if (key.repeat || !code || waits_past(*code)) return PageKey::Kept;
  KeyboardShortcutsPage& page = *palette.page<KeyboardShortcutsPage>();
  if (*code == KeyCode::Escape) {
    // The binding stays as it was.
    palette.key_capture = KeyCapture{};
    page.refused.reset();
    return PageKey::Changed;
  }
  if (*code == KeyCode::Backspace && (modifiers & kChordModifiers) == 0) {
    palette.key_capture = KeyCapture{};
    page.displaced.reset();
    page.refused.reset();
    const auto action = shortcuts_page_selected_action(page);
    if (!action) return PageKey::Changed;
    if (const auto done = store::unbind_key_binding(*action); !done) {
      page.refused = done.error();
    } else {
      store::mark_settings_changed();
    }
    show_shortcut_bindings(page);
    return PageKey::Changed;
  }
  KeyboardShortcuts::record_chord(palette, store::chord_from_key(modifiers, *code));
  return PageKey::Changed;
}

}  // namespace

bool KeyboardShortcuts::recording(const PaletteState& palette) {
  return palette.is_open<KeyboardShortcutsPage>() && palette.key_capture.active;
}

void KeyboardShortcuts::record_chord(PaletteState& palette, const store::Chord& chord) {
  KeyboardShortcutsPage* page = palette.page<KeyboardShortcutsPage>();
  if (page == nullptr) {
    palette.key_capture = KeyCapture{};
    return;
  }
  page->displaced.reset();
  page->refused.reset();
  const auto action = shortcuts_page_selected_action(*page);
  if (!action) {
    palette.key_capture = KeyCapture{};
    return;
  }
  const auto bound = store::set_key_binding(*action, chord);
  if (!bound) {
    page->refused = bound.error();
    return;
  }
  palette.key_capture = KeyCapture{};
  page->displaced = *bound;
  store::mark_settings_changed();
  show_shortcut_bindings(*page);
}

std::optional<PageKey> KeyboardShortcuts::key(PageServices& services, const platform::KeyInput& key,
                                              std::uint32_t modifiers) {
  PaletteState& palette = services.palette();
  if (recording(palette)) return record_key(palette, key, modifiers);
  if (is_key(key, KeyCode::Enter) || is_key(key, KeyCode::NumpadEnter)) {
    if (key.repeat || !shortcuts_page_selected_action(*palette.page<KeyboardShortcutsPage>())) return PageKey::Kept;
    palette.key_capture = KeyCapture{.active = true};
    return PageKey::Changed;
  }
  if (is_key(key, KeyCode::ArrowDown) || is_key(key, KeyCode::ArrowUp)) {
    move_selection(palette, is_key(key, KeyCode::ArrowDown) ? 1 : -1);
    return PageKey::Changed;
  }
  if (is_key(key, KeyCode::Escape)) return close_key_page<KeyboardShortcutsPage>(palette, services.fonts());
  return PageKey::Edit;
}

}  // namespace quorin::ui::pages
