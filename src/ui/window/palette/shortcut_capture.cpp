/*
 * Turns key presses on the keyboard shortcuts page into new bindings, and moves or closes the page
 * when no recording runs. The recording is a flag in the palette state: Enter sets it, and from
 * then on keys go to the recording until one is bound, unbinds the row or cancels. A successful
 * change marks the settings as changed and reads the labels of all rows anew. A few helpers for
 * emptying the query and stepping through a list sit here as well.
 */
#include "ui/window/palette/shortcut_capture.h"

#include <algorithm>

#include "store/keys/chord_text.h"
#include "store/keys/key_map.h"
#include "store/settings/settings_signals.h"
#include "ui/kit/input/key_predicates.h"
#include "ui/overlays/palette/palette_keys.h"
#include "ui/overlays/palette/palette_list.h"
#include "ui/overlays/palette/palette_wheel.h"
#include "ui/overlays/palette/shortcuts_page_filter.h"

namespace quorin::ui {
namespace {

using platform::KeyCode;

// The modifiers that count when deciding whether Backspace was pressed alone.
constexpr std::uint32_t kChordModifiers =
    platform::kModShift | platform::kModControl | platform::kModOption | platform::kModCommand;

void show_bindings(KeyboardShortcutsPage& page) {
  for (KeyboardShortcutsPage::Row& row : page.rows) row.chord = store::chord_label(store::key_binding(row.action));
}

// Keys a recording waits past: the modifiers alone, Fn and Meta, and keys
// config.ini could not name (the binding would not survive a restart).
bool waits_past(KeyCode code) {
  if (platform::is_modifier_key(code)) return true;
  if (code == KeyCode::Fn || code == KeyCode::FnLock || code == KeyCode::Meta || code == KeyCode::Hyper) return true;
  // The key is written as config text without modifiers and parsed back; a key that does not
  // survive the round trip cannot be recorded.
  const store::Chord chord = store::chord_from_key(0, code);
  return !store::parse_chord_config_text(store::chord_config_text(chord)).has_value();
}

// Repeats are dropped first: the Enter that armed the recording, still held down, would otherwise
// be recorded as the chord.
PageKey recording_key(PaletteState& state, const platform::KeyInput& key, std::uint32_t modifiers) {
  const auto code = key.physical_key.code();
  if (key.repeat || !code || waits_past(*code)) return PageKey::Kept;
  KeyboardShortcutsPage& page = *state.page<KeyboardShortcutsPage>();
  if (*code == KeyCode::Escape) {
    // The binding stays as it was.
    state.key_capture = KeyCapture{};
    page.refused.reset();
    return PageKey::Changed;
  }
  // Only a bare Backspace unbinds. Shift+Backspace passes this test by and is recorded like any
  // other chord.
  if (*code == KeyCode::Backspace && (modifiers & kChordModifiers) == 0) {
    state.key_capture = KeyCapture{};
    page.displaced.reset();
    page.refused.reset();
    const auto action = shortcuts_page_selected_action(page);
    if (!action) return PageKey::Changed;
    // A refused unbind leaves its reason on the page, and the settings are not marked.
    if (const auto done = store::unbind_key_binding(*action); !done) {
      page.refused = done.error();
    } else {
      store::mark_settings_changed();
    }
    show_bindings(page);
    return PageKey::Changed;
  }
  apply_captured_chord(state, store::chord_from_key(modifiers, *code));
  return PageKey::Changed;
}

}  // namespace

bool shortcut_capture_armed(const PaletteState& state) {
  return state.is_open<KeyboardShortcutsPage>() && state.key_capture.active;
}

void clear_palette_query(PaletteState& state, text::FontContext& fonts) {
  text::clear_text_field(state.query);
  // The emptied field is laid out before the edit is routed, so the list is filtered with field
  // and layout in agreement.
  text::relayout_text_field(state.query, fonts);
  route_query_edit(state, fonts);
}

PageKey step_selection(std::size_t& selected, std::size_t count, bool down) {
  const std::size_t was = selected;
  // Leaving early on an empty list also keeps count - 1 below from wrapping around.
  if (count == 0) return PageKey::Kept;
  // In a list of 5, Down on row 4 gives min(5, 4) = 4 and Up on row 0 stays 0; both report Kept,
  // as nothing moved.
  selected = down ? std::min(was + 1, count - 1) : (was > 0 ? was - 1 : 0);
  return selected != was ? PageKey::Changed : PageKey::Kept;
}

// Without the page or a selected row there is nothing to bind to, so the recording just ends.
void apply_captured_chord(PaletteState& state, const store::Chord& chord) {
  if (!state.page<KeyboardShortcutsPage>()) {
    state.key_capture = KeyCapture{};
    return;
  }
  KeyboardShortcutsPage& page = *state.page<KeyboardShortcutsPage>();
  page.displaced.reset();
  page.refused.reset();
  const auto action = shortcuts_page_selected_action(page);
  if (!action) {
    state.key_capture = KeyCapture{};
    return;
  }
  const auto bound = store::set_key_binding(*action, chord);
  if (!bound) {
    page.refused = bound.error();
    // The recording flag is left set on this path, so the next key is tried as a new chord.
    return;
  }
  state.key_capture = KeyCapture{};
  page.displaced = *bound;
  store::mark_settings_changed();
  // All rows are refreshed, not just the selected one, since the action that lost the chord may be
  // on another row.
  show_bindings(page);
}

PageKey shortcut_page_key(PaletteState& state, const platform::KeyInput& key, std::uint32_t modifiers,
                          text::FontContext& fonts) {
  // The recording comes before the checks below, so Enter and the arrows can themselves be
  // recorded.
  if (shortcut_capture_armed(state)) return recording_key(state, key, modifiers);
  const std::uint32_t width = state.window_size ? state.window_size->first : 0;
  const std::uint32_t height = state.window_size ? state.window_size->second : 0;
  if (is_key(key, KeyCode::Enter) || is_key(key, KeyCode::NumpadEnter)) {
    // A held Enter, such as the one that opened the page, does not start a recording.
    if (key.repeat || !shortcuts_page_selected_action(*state.page<KeyboardShortcutsPage>())) return PageKey::Kept;
    state.key_capture = KeyCapture{.active = true};
    return PageKey::Changed;
  }
  if (is_key(key, KeyCode::ArrowDown) || is_key(key, KeyCode::ArrowUp)) {
    move_shortcut_selection(state, is_key(key, KeyCode::ArrowDown) ? 1 : -1, width, height);
    return PageKey::Changed;
  }
  if (is_key(key, KeyCode::Escape)) return close_page<KeyboardShortcutsPage>(state, fonts);
  return PageKey::Edit;
}

}  // namespace quorin::ui
