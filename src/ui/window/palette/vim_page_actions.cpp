/*
 * Drives the page that lists vim key bindings: opening it, switching scope, moving the selection,
 * and starting, ending or undoing a recording. Presses are sorted by vim_page_click, which turns
 * the element's index into a row and the row into a table entry. Bindings live in the key store,
 * and the settings are signalled after a change there. The page's capture state and hint go
 * together, so the paths that leave a recording clear both through end_capture. Showing another
 * scope or closing the page replaces the page object, so references to it must not be used
 * afterwards.
 */
#include "ui/window/palette/vim_page_actions.h"

#include <algorithm>
#include <utility>

#include "i18n/text_lookup.h"
#include "ops/jobs/settings_reset_record.h"
#include "store/keys/action.h"
#include "store/keys/key_map.h"
#include "store/keys/vim_key_table.h"
#include "store/page_reset/settings_snapshot.h"
#include "store/settings/settings_signals.h"
#include "ui/overlays/palette/palette_geometry.h"
#include "ui/overlays/palette/palette_list.h"
#include "ui/window/palette/palette_openers.h"
#include "ui/window/palette/shortcut_page_clicks.h"
#include "ui/window/ui_state.h"

namespace quorin::ui {

namespace {

using EK = ElementKind;
using VimRowKind = VimKeysPage::RowKind;

constexpr float kFlash = 1.2F;

void close_vim_keys_page(PaletteState& state) {
  state.close<VimKeysPage>();
  text::clear_text_field(state.query);
  filter_palette(state);
}

// The list scrolls so that the selected row shows.
void follow_selection(PaletteState& state) {
  VimKeysPage& page = *state.page<VimKeysPage>();
  // One row is the least assumed, also when the window size or list info is not known yet. A zero
  // would make the scroll below start past the selected row.
  std::size_t shown = 1;
  if (state.window_size) {
    if (const auto info = shown_list_info(state, state.window_size->first, state.window_size->second)) {
      shown = std::max<std::size_t>(info->shown, 1);
    }
  }
  if (page.selected < page.first_visible) page.first_visible = page.selected;
  // Scrolls just far enough to make the selection the last shown row. With 5 rows shown and row 7
  // selected, the first becomes 7 + 1 - 5 = 3, so rows 3 to 7 show.
  if (page.selected >= page.first_visible + shown) page.first_visible = page.selected + 1 - shown;
}

void end_capture(VimKeysPage& page) {
  page.capture = VimKeysPage::kNotCapturing;
  page.hint.clear();
}

void show_refusal(VimKeysPage& page, const store::VimKeyRejection& why) {
  page.hint = {store::vim_reject_text(page.scope, why)};
}

std::optional<std::uint8_t> key_entry_at(const VimKeysPage& page, std::uint64_t index) {
  // The index is compared at its full width before it is narrowed, and chord or other rows give no
  // entry.
  if (index >= page.rows.size() || page.rows[index].kind != VimRowKind::key) return std::nullopt;
  return page.rows[static_cast<std::size_t>(index)].entry;
}

// A click on a key row starts recording it; a second click on the row being
// recorded stops. A chord entry is only selected.
void press_row(VimKeysPage& page, std::uint64_t index) {
  if (index >= page.rows.size()) return;
  const auto i = static_cast<std::size_t>(index);
  if (page.rows[i].kind == VimRowKind::chord) {
    page.selected = i;
    end_capture(page);
    return;
  }
  if (page.rows[i].kind != VimRowKind::key) return;
  // Both conditions matter: a selected row that is not recording starts, and pressing a different
  // key row moves the recording there.
  if (page.selected == i && page.capture != VimKeysPage::kNotCapturing) {
    end_capture(page);
    return;
  }
  page.selected = i;
  page.capture = VimKeysPage::kNoKeyYet;
  page.hint = {std::string(i18n::tr(i18n::TextId::vk_press_hint))};
}

void restore_default(VimKeysPage& page, std::uint64_t index) {
  const auto entry = key_entry_at(page, index);
  if (!entry) return;
  page.selected = static_cast<std::size_t>(index);
  // Must come before the binding is tried, as it clears the hint and would otherwise wipe the
  // refusal shown below.
  end_capture(page);
  const store::VimKeyPair pair = store::default_vim_key(page.scope, *entry);
  // A default may itself be "no key", in which case restoring it means unbinding.
  if (!pair.bound()) {
    store::unbind_vim_key(page.scope, *entry);
  } else if (const auto bound = store::set_vim_key(page.scope, *entry, pair.first, pair.second); !bound) {
    // A refused default leaves the settings unsignalled and the reason in the hint.
    show_refusal(page, bound.error());
    return;
  }
  store::mark_settings_changed();
}

void unbind(VimKeysPage& page, std::uint64_t index) {
  const auto entry = key_entry_at(page, index);
  if (!entry) return;
  page.selected = static_cast<std::size_t>(index);
  end_capture(page);
  store::unbind_vim_key(page.scope, *entry);
  store::mark_settings_changed();
}

}  // namespace

void open_vim_keys_page(PaletteState& state) {
  text::clear_text_field(state.query);
  state.show(new_vim_keys_page(store::VimScope::FileView));
  filter_palette(state);
}

void register_vim_keys_page_opener() {
  register_palette_opener(PaletteOpener::vim_keys_page,
                          [](UiState& ui, text::FontContext&) { open_vim_keys_page(palette_of(ui.palette_state)); });
}

void open_vim_keys_page_at_action(PaletteState& state, std::uint8_t action) {
  open_vim_keys_page(state);
  VimKeysPage& page = *state.page<VimKeysPage>();
  // The first key row whose equivalent action matches wins. If none does, the page stays open with
  // its initial selection and no flash.
  for (std::size_t i = 0; i < page.rows.size(); ++i) {
    if (page.rows[i].kind != VimRowKind::key) continue;
    const auto equivalent = store::vim_equivalent_action(page.rows[i].entry);
    if (equivalent && store::action_id(*equivalent) == action) {
      page.selected = i;
      state.flash = kFlash;
      follow_selection(state);
      return;
    }
  }
}

bool switch_vim_scope(PaletteState& state, std::size_t tab) {
  // The range check comes first so that the cast below yields one of the three scopes.
  if (!state.page<VimKeysPage>() || tab > 2) return false;
  const auto scope = static_cast<store::VimScope>(tab);
  if (state.page<VimKeysPage>()->scope == scope) return false;
  // A new page is built for the scope, with the current filter text carried over.
  state.show(new_vim_keys_page(scope, state.query.text));
  return true;
}

void release_vim_chord(PaletteState& state, std::uint8_t chord_entry) {
  const auto owner = vim_chord_entry_owner(chord_entry);
  if (!owner) return;
  // The signal depends on a binding really being removed, while the open page is rebuilt
  // regardless.
  if (store::unbind_key_binding(*owner)) store::mark_settings_changed();
  if (state.page<VimKeysPage>()) rebuild_vim_keys_page(*state.page<VimKeysPage>(), state.query.text);
}

void move_vim_selection(PaletteState& state, std::int64_t n) {
  if (!state.page<VimKeysPage>() || n == 0) return;
  VimKeysPage& page = *state.page<VimKeysPage>();
  const std::size_t count = page.rows.size();
  std::size_t at = page.selected;
  for (std::size_t tried = 0; tried < count; ++tried) {
    // Only the sign of n counts, so 5 moves on like 1. With rows 0 and 2 of four selectable, Down
    // from 2 passes 3 and wraps to 0.
    at = wrap_step(at, n > 0 ? 1 : -1, count);
    if (vim_row_selectable(page.rows[at])) break;
  }
  // When none of the rows can be selected, the walk ends where it began and this check leaves the
  // selection and any recording alone.
  if (!vim_row_selectable(page.rows[at])) return;
  page.selected = at;
  end_capture(page);
  follow_selection(state);
}

void reset_vim_scope_keys(PaletteState& state) {
  if (!state.page<VimKeysPage>()) return;
  VimKeysPage& page = *state.page<VimKeysPage>();
  // Taken before the reset so the record has the old keys of this scope; the commit's result then
  // decides whether the settings are signalled.
  store::SettingsSnapshot before = store::take_settings_snapshot(store::SettingsPageKind::VimKeys, page.scope);
  store::reset_vim_scope(page.scope);
  if (ops::commit_settings_reset(std::move(before))) store::mark_settings_changed();
  end_capture(page);
  rebuild_vim_keys_page(page, state.query.text);
}

bool vim_page_click(UiState& ui, const PaletteClick& click, PaletteServices&) {
  PaletteState& state = palette_of(ui.palette_state);
  if (!state.page<VimKeysPage>()) return false;
  VimKeysPage& page = *state.page<VimKeysPage>();
  const SettingsElement& e = click.element;
  switch (e.kind) {
    case EK::VimBack: close_vim_keys_page(state); return true;
    case EK::VimResetAll: reset_vim_scope_keys(state); return true;
    case EK::VimScopeTab: switch_vim_scope(state, e.a); return true;
    case EK::VimItemRow: press_row(page, e.index); return true;
    case EK::VimRestoreDefault: restore_default(page, e.index); return true;
    case EK::VimUnbind: unbind(page, e.index); return true;
    case EK::VimChordRelease:
      if (e.index < page.rows.size()) release_vim_chord(state, page.rows[static_cast<std::size_t>(e.index)].entry);
      return true;
    case EK::VimShortcutPeer: {
      const auto entry = key_entry_at(page, e.index);
      if (!entry || page.scope != store::VimScope::FileView) return true;
      // Looked up before the page closes, since both the entry and the scope come from it. An
      // entry without an equivalent action still opens the shortcuts page, with no row picked.
      const auto action = store::vim_equivalent_action(*entry);
      close_vim_keys_page(state);
      open_shortcuts_page_at(state, action ? std::optional(store::action_id(*action)) : std::nullopt);
      return true;
    }
    default: return false;
  }
}

}  // namespace quorin::ui
