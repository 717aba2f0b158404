/*
 * Carries out clicks on the keyboard shortcuts page and opens or resets it from elsewhere. A click
 * names a position in the filtered list, which has to be mapped through the shown rows to an
 * action. Row operations select the row first, because binding a chord works on the selected row.
 * Each operation also sets or clears the recording flag, so that a recording does not carry over
 * to another row.
 */
#include "ui/window/palette/shortcut_page_clicks.h"

#include <utility>

#include "ops/jobs/settings_reset_record.h"
#include "store/keys/action.h"
#include "store/keys/key_map.h"
#include "store/page_reset/settings_snapshot.h"
#include "store/settings/settings_signals.h"
#include "ui/overlays/palette/palette_list.h"
#include "ui/overlays/palette/palette_wheel.h"
#include "ui/window/palette/shortcut_capture.h"
#include "ui/window/palette/vim_page_actions.h"
#include "ui/window/ui_state.h"

namespace quorin::ui {

namespace {

using EK = ElementKind;

// Maps a position in the filtered list to its action: with shown {4, 7}, position 1 is rows[7]. A
// position past the filtered rows gives none.
std::optional<std::uint8_t> action_at(const KeyboardShortcutsPage& page, std::uint64_t position) {
  if (position >= page.shown.size()) return std::nullopt;
  return page.rows[page.shown[static_cast<std::size_t>(position)]].action;
}

// The messages about a refused or displaced binding belong to the row selected before, so they go
// with it.
void select(PaletteState& state, std::uint64_t position) {
  KeyboardShortcutsPage& page = *state.page<KeyboardShortcutsPage>();
  page.selected = static_cast<std::size_t>(position);
  page.refused.reset();
  page.displaced.reset();
}

void unbind_row(PaletteState& state, std::uint64_t position) {
  KeyboardShortcutsPage& page = *state.page<KeyboardShortcutsPage>();
  const auto action = action_at(page, position);
  if (!action) return;
  // Selecting clears the messages, so it has to come before a refusal is stored below.
  select(state, position);
  state.key_capture = KeyCapture{};
  if (const auto done = store::unbind_key_binding(*action); !done) {
    page.refused = done.error();
    return;
  }
  store::mark_settings_changed();
}

// Goes through apply_captured_chord like a recorded key, so a conflict is reported and the labels
// are refreshed in the same way.
void restore_default(PaletteState& state, std::uint64_t position) {
  KeyboardShortcutsPage& page = *state.page<KeyboardShortcutsPage>();
  const auto action = action_at(page, position);
  if (!action) return;
  select(state, position);
  state.key_capture = KeyCapture{.active = true};
  const store::Chord chord = store::default_chord(*action);
  if (!chord.bound()) {
    state.key_capture = KeyCapture{};
    return;
  }
  apply_captured_chord(state, chord);
  // A refused chord leaves the recording running; here no key was being waited for, so it is ended
  // in either case.
  state.key_capture = KeyCapture{};
}

// The recording flag lives outside the page, so closing the page does not clear it by itself.
void close_shortcuts_page(PaletteState& state) {
  state.close<KeyboardShortcutsPage>();
  state.key_capture = KeyCapture{};
  text::clear_text_field(state.query);
  filter_palette(state);
}

}  // namespace

void open_shortcuts_page_at(PaletteState& state, std::optional<std::uint8_t> action) {
  KeyboardShortcutsPage page = new_keyboard_shortcuts_page();
  state.key_capture = KeyCapture{};
  text::clear_text_field(state.query);
  if (action) {
    for (std::size_t i = 0; i < page.shown.size(); ++i) {
      if (page.rows[page.shown[i]].action != *action) continue;
      // The selection is a position among the shown rows, not an index into rows. An action that
      // is not listed leaves the selection and the flash untouched.
      page.selected = i;
      state.flash = 1.2F;
    }
  }
  state.show(std::move(page));
  filter_palette(state);
  // The list scrolls to the selected row.
  if (state.window_size && state.page<KeyboardShortcutsPage>()->selected > 0) {
    // A move by 0 keeps the selection and only brings it into view; it needs the window size, so
    // it is skipped while that is unknown.
    move_shortcut_selection(state, 0, state.window_size->first, state.window_size->second);
  }
}

void reset_all_shortcuts(PaletteState& state) {
  // The snapshot has to be taken before the reset, or it would hold the defaults instead of the
  // user's bindings.
  store::SettingsSnapshot before = store::take_settings_snapshot(store::SettingsPageKind::KeyMap);
  store::reset_key_map();
  if (ops::commit_settings_reset(std::move(before))) store::mark_settings_changed();
  state.key_capture = KeyCapture{};
  // The bindings are reset whether or not the page is open; only its messages depend on it.
  if (state.page<KeyboardShortcutsPage>()) {
    state.page<KeyboardShortcutsPage>()->refused.reset();
    state.page<KeyboardShortcutsPage>()->displaced.reset();
  }
}

bool shortcut_page_click(UiState& ui, const PaletteClick& click, PaletteServices&) {
  PaletteState& state = palette_of(ui.palette_state);
  if (!state.page<KeyboardShortcutsPage>()) return false;
  const SettingsElement& e = click.element;
  switch (e.kind) {
    case EK::KeysBack: close_shortcuts_page(state); return true;
    case EK::KeysResetAll: reset_all_shortcuts(state); return true;
    case EK::KeysItemRow:
      // A click on a row starts recording at once, as Enter does for the selected row.
      select(state, e.index);
      state.key_capture = KeyCapture{.active = true};
      return true;
    case EK::KeysUnbind: unbind_row(state, e.index); return true;
    case EK::KeysRestoreDefault: restore_default(state, e.index); return true;
    case EK::KeysVimPeer: {
      // The action is copied out before the page closes, since the rows it is read from go with
      // the page. A position without a row still counts as handled.
      const auto action = action_at(*state.page<KeyboardShortcutsPage>(), e.index);
      if (!action) return true;
      close_shortcuts_page(state);
      open_vim_keys_page_at_action(state, *action);
      return true;
    }
    default: return false;
  }
}

}  // namespace quorin::ui
