/*
 * Carries out what opening, clicking, moving the selection and editing the query do to the
 * keyboard shortcuts page. The page, the query and the key capture all live in the palette, and a
 * recorded chord goes to whichever row is selected, so handlers that move the selection also set
 * or end the capture. Binding changes go to the store, which is marked changed only when the
 * change succeeded. The rows hold copies of the chord texts, which refresh reads anew from the
 * store, and step shapes the drawn texts from the current state.
 */
#include <algorithm>
#include <utility>

#include "i18n/text_lookup.h"
#include "ops/jobs/settings_reset_record.h"
#include "store/keys/key_map.h"
#include "store/page_reset/settings_snapshot.h"
#include "store/settings/settings_signals.h"
#include "ui/overlays/palette/pages/keyboard_shortcuts/keyboard_shortcuts.h"
#include "ui/overlays/palette/pages/page_services.h"
#include "ui/overlays/palette/pages/page_table.h"
#include "ui/overlays/palette/catalogue/palette_commands.h"
#include "ui/overlays/palette/palette_geometry.h"
#include "ui/overlays/palette/palette_list.h"
#include "ui/overlays/palette/palette_state.h"

namespace quorin::ui::pages {

namespace {

using EK = ElementKind;

constexpr float kShortcutFlash = 1.2F;

// Positions come from an earlier hit test and the list may have become shorter since, so one past
// the end gives no action instead of a bad index.
std::optional<std::uint8_t> action_at(const KeyboardShortcutsPage& page, std::uint64_t position) {
  if (position >= page.shown.size()) return std::nullopt;
  return page.rows[page.shown[static_cast<std::size_t>(position)]].action;
}

// The refusal and the displaced action belong to the last attempt on the row selected before, so
// they go when another row is chosen.
void select(KeyboardShortcutsPage& page, std::uint64_t position) {
  page.selected = static_cast<std::size_t>(position);
  page.refused.reset();
  page.displaced.reset();
}

void unbind_row(PaletteState& palette, KeyboardShortcutsPage& page, std::uint64_t position) {
  const auto action = action_at(page, position);
  if (!action) return;
  // Selecting comes before the store call because it clears page.refused. The other way round, the
  // reason for a failed unbind would be lost.
  select(page, position);
  palette.key_capture = KeyCapture{};
  if (const auto done = store::unbind_key_binding(*action); !done) {
    page.refused = done.error();
    return;
  }
  store::mark_settings_changed();
}

void restore_default(PaletteState& palette, KeyboardShortcutsPage& page, std::uint64_t position) {
  const auto action = action_at(page, position);
  if (!action) return;
  select(page, position);
  palette.key_capture = KeyCapture{.active = true};
  const store::Chord chord = store::default_chord(*action);
  if (!chord.bound()) {
    palette.key_capture = KeyCapture{};
    return;
  }
  KeyboardShortcuts::record_chord(palette, chord);
  // A refused chord leaves the capture running in record_chord. Restoring is a single click, so
  // the capture ends here in either case, while the refusal stays on the page.
  palette.key_capture = KeyCapture{};
}

// Both the page and its capture must go, or the palette would be left with an active capture and
// no page to take the chord. The list is filtered last, once the query is empty.
void close_shortcuts(PaletteState& palette) {
  palette.close<KeyboardShortcutsPage>();
  palette.key_capture = KeyCapture{};
  text::clear_text_field(palette.query);
  filter_palette(palette);
}

// The vim keys page opens on the entry that does what the row's action does.
void open_vim_peer(PageServices& services, std::uint8_t action) {
  PaletteState& palette = services.palette();
  close_shortcuts(palette);
  palette.pending_jump_target = action;
  open_settings_page(SettingsPage::vim_keys, services);
}

// Before the window size is known the frame is computed for a 0 by 0 window, so callers must cope
// with no row fitting.
PageFrame window_frame(const PaletteState& palette) {
  const auto [width, height] = palette.window_size.value_or(std::pair<std::uint32_t, std::uint32_t>{0, 0});
  return {palette_rect(palette, width, height), width, height};
}

}  // namespace

void KeyboardShortcuts::open(PageServices& services) {
  PaletteState& palette = services.palette();
  // A search hit on an action opens the page on that action's row.
  const PaletteCommand target = std::exchange(palette.pending_jump_target, kNoJumpTarget);
  // The exchange above has already emptied the pending target, even when its group is not 5 and it
  // goes unused here, so a later opening does not jump to it again.
  open_at(palette, target != kNoJumpTarget && command_group(target) == 5 ? std::optional(target) : std::nullopt);
}

void KeyboardShortcuts::open_at(PaletteState& palette, std::optional<std::uint8_t> action) {
  KeyboardShortcutsPage page = new_keyboard_shortcuts_page();
  palette.key_capture = KeyCapture{};
  text::clear_text_field(palette.query);
  if (action) {
    // A new page lists every action, so a valid action is found whatever the query was before. An
    // unknown one leaves the first row selected and nothing flashes.
    for (std::size_t i = 0; i < page.shown.size(); ++i) {
      if (page.rows[page.shown[i]].action != *action) continue;
      page.selected = i;
      palette.flash = kShortcutFlash;
    }
  }
  // The page has to be in the palette before the scrolling below, because move_selection fetches
  // it from there.
  palette.show(std::move(page));
  filter_palette(palette);
  // The list scrolls to the selected row.
  if (palette.window_size && palette.page<KeyboardShortcutsPage>()->selected > 0) move_selection(palette, 0);
}

// A step of 0 keeps the selection and only scrolls it into view, which is how open_at uses it.
void KeyboardShortcuts::move_selection(PaletteState& palette, std::int64_t n) {
  KeyboardShortcutsPage* page = palette.page<KeyboardShortcutsPage>();
  if (page == nullptr || page->shown.empty()) return;
  // At least 1, so that when no row fits, the scrolling below makes the selected row the first one
  // and not the row after it.
  const std::size_t shown = std::max<std::size_t>(list(*page, window_frame(palette))->shown, 1);
  page->selected = wrap_step(page->selected, n, page->shown.size());
  palette.key_capture = KeyCapture{};
  if (page->selected < page->first_visible) {
    page->first_visible = page->selected;
  } else if (page->selected >= page->first_visible + shown) {
    // The selected row becomes the last visible one. With 10 rows visible out of 40, going up from
    // row 0 wraps to 39 and the list starts at 30; going down again wraps to 0 and the list starts
    // at 0.
    page->first_visible = page->selected + 1 - shown;
  }
}

void KeyboardShortcuts::reset_all(PaletteState& palette) {
  // The snapshot must be taken before the reset, or it would hold the defaults and Undo would have
  // nothing to give back.
  store::SettingsSnapshot before = store::take_settings_snapshot(store::SettingsPageKind::KeyMap);
  store::reset_key_map();
  if (ops::commit_settings_reset(std::move(before))) store::mark_settings_changed();
  palette.key_capture = KeyCapture{};
  // The page may be closed when this is called, and the bindings are reset all the same.
  if (KeyboardShortcutsPage* page = palette.page<KeyboardShortcutsPage>()) {
    page->refused.reset();
    page->displaced.reset();
  }
}

// An empty result means the element is not one of this page's, while true means the click was
// taken, even if its position no longer has a row. After KeysBack or KeysVimPeer the page is
// closed, so `page` must not be used past those calls.
std::optional<bool> KeyboardShortcuts::press(PageServices& services, const PaletteClick& click) {
  PaletteState& palette = services.palette();
  KeyboardShortcutsPage& page = *palette.page<KeyboardShortcutsPage>();
  const SettingsElement& e = click.element;
  switch (e.kind) {
    case EK::KeysBack: close_shortcuts(palette); return true;
    case EK::KeysResetAll: reset_all(palette); return true;
    case EK::KeysItemRow:
      select(page, e.index);
      palette.key_capture = KeyCapture{.active = true};
      return true;
    case EK::KeysUnbind: unbind_row(palette, page, e.index); return true;
    case EK::KeysRestoreDefault: restore_default(palette, page, e.index); return true;
    case EK::KeysVimPeer:
      if (const auto action = action_at(page, e.index)) open_vim_peer(services, *action);
      return true;
    default: return std::nullopt;
  }
}

bool KeyboardShortcuts::release(PageServices&, const PagePointer&) { return false; }  // no drags
bool KeyboardShortcuts::drag(PageServices&, const PagePointer&) { return false; }

void KeyboardShortcuts::refresh(PageServices& services) {
  PaletteState& palette = services.palette();
  KeyboardShortcutsPage& page = *palette.page<KeyboardShortcutsPage>();
  // The bindings are read before filtering because the filter also matches the chord text. In the
  // other order a query would be matched against the old chords.
  show_shortcut_bindings(page);
  shortcuts_page_filter(page, palette.query.text);
}

// The texts are shaped again, in the language and font of the moment, on
// the next frame.
void KeyboardShortcuts::relayout(PageServices& services) {
  services.palette().page<KeyboardShortcutsPage>()->texts.reset();
}

void KeyboardShortcuts::query_edited(State& page, PaletteState& palette, text::FontContext&) {
  shortcuts_page_filter(page, palette.query.text);
}

bool KeyboardShortcuts::step(PageServices& services, const PageFrame&, float) {
  KeyboardShortcutsPage& page = *services.palette().page<KeyboardShortcutsPage>();
  // The texts are absent on a new page and after relayout. Otherwise the stamp, taken with the
  // present refusal, tells whether they are out of date, so shaping is not repeated on each step.
  if (!page.texts || page.texts->stamp != shortcuts_text_stamp(page.refused)) {
    page.texts = shape_shortcuts_page_texts(services.fonts(), page.refused);
  }
  return false;
}

// While a chord is recorded the input stays but filters nothing.
std::optional<SubpageInput> KeyboardShortcuts::input(const State&, const PaletteState& palette) {
  return SubpageInput{i18n::tr(i18n::TextId::keybind_filter_hint), !palette.key_capture.active};
}

// Typing filters by the query, which the page reads itself.
PageTyping KeyboardShortcuts::typing(const State&) { return {.into_filter = false, .edit_open = false}; }

void KeyboardShortcuts::paint_popovers(const State&, const PaletteState&, const PopoverCanvas&, PopoverLayer) {}  // none

bool KeyboardShortcuts::hover(State&, const SettingsElement&) { return false; }  // the rows' hover is the palette's

}  // namespace quorin::ui::pages
