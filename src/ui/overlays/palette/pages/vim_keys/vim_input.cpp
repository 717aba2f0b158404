/*
 * Handles opening, clicks, selection moves and filtering on the Vim keys page, and writes key
 * changes to the store. Clicks arrive as elements from the hit test and are sent to one handler
 * each; handlers that alter bindings mark the settings as changed. The page lives in the palette
 * state and its filter is the palette's own query text, so rebuilding the rows takes that text.
 * Recording is a state of the selected row, which is why moving the selection or acting on a key
 * row ends or restarts it. Texts are shaped in the per-frame step, separately from the rows.
 */
#include <algorithm>
#include <utility>

#include "i18n/text_lookup.h"
#include "ops/jobs/settings_reset_record.h"
#include "store/keys/action.h"
#include "store/keys/key_map.h"
#include "store/keys/vim_key_table.h"
#include "store/page_reset/settings_snapshot.h"
#include "store/settings/settings_signals.h"
#include "ui/overlays/palette/pages/page_services.h"
#include "ui/overlays/palette/pages/page_table.h"
#include "ui/overlays/palette/pages/vim_keys/vim_keys.h"
#include "ui/overlays/palette/catalogue/palette_commands.h"
#include "ui/overlays/palette/palette_geometry.h"
#include "ui/overlays/palette/palette_list.h"
#include "ui/overlays/palette/palette_state.h"

namespace quorin::ui::pages {

namespace {

using EK = ElementKind;
using VimRowKind = VimKeysPage::RowKind;

constexpr float kVimFlash = 1.2F;

// The query held this page's filter, so it is emptied before the palette filters its own list
// again; otherwise the leftover text would narrow that list.
void close_vim_keys(PaletteState& palette) {
  palette.close<VimKeysPage>();
  text::clear_text_field(palette.query);
  filter_palette(palette);
}

// The list scrolls so that the selected row shows.
void follow_selection(PaletteState& palette) {
  VimKeysPage& page = *palette.page<VimKeysPage>();
  // Without a window size nothing can be measured, so one row is assumed. The lower bound of 1
  // matters below too: with 0 the list would scroll one row past the selection.
  std::size_t shown = 1;
  if (palette.window_size) {
    const auto [width, height] = *palette.window_size;
    shown = std::max<std::size_t>(VimKeys::list(page, {palette_rect(palette, width, height), width, height})->shown, 1);
  }
  if (page.selected < page.first_visible) page.first_visible = page.selected;
  // With 10 rows shown from row 4, selecting row 15 gives 15 + 1 - 10 = 6, which makes it the last
  // shown row. A selection already in view leaves the scroll position alone.
  if (page.selected >= page.first_visible + shown) page.first_visible = page.selected + 1 - shown;
}

// Selects the entry that does what the action does, flashed and scrolled to.
void select_action(PaletteState& palette, std::uint8_t action) {
  VimKeysPage& page = *palette.page<VimKeysPage>();
  for (std::size_t i = 0; i < page.rows.size(); ++i) {
    if (page.rows[i].kind != VimRowKind::key) continue;
    const auto equivalent = store::vim_equivalent_action(page.rows[i].entry);
    // Entries without an equivalent action are passed over and the first match wins. If none
    // matches, selection, flash and scroll stay as they were.
    if (equivalent && store::action_id(*equivalent) == action) {
      page.selected = i;
      palette.flash = kVimFlash;
      follow_selection(palette);
      return;
    }
  }
}

// Clears the hint along with the capture state, so a refusal has to be shown after this call, not
// before it.
void end_capture(VimKeysPage& page) {
  page.capture = VimKeysPage::kNotCapturing;
  page.hint.clear();
}

void show_refusal(VimKeysPage& page, const store::VimKeyRejection& why) {
  page.hint = {store::vim_reject_text(page.scope, why)};
}

// Guards the button handlers: an index past the rows, or one of a row that is not a key, gives
// nothing and the handler leaves without a change. The 64-bit index is compared before it is
// narrowed.
std::optional<std::uint8_t> key_entry_at(const VimKeysPage& page, std::uint64_t index) {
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
  // Both conditions are needed: a selected row that is not recording starts to record, and a click
  // on a different row moves the recording there.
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
  // Ends any recording first, which also removes an older hint before a new refusal may be
  // written.
  end_capture(page);
  const store::VimKeyPair pair = store::default_vim_key(page.scope, *entry);
  // An entry whose default is no key at all is restored by unbinding it. Otherwise the default
  // pair is set, which the store can refuse; the reason then becomes the hint and the settings are
  // not marked as changed.
  if (!pair.bound()) {
    store::unbind_vim_key(page.scope, *entry);
  } else if (const auto bound = store::set_vim_key(page.scope, *entry, pair.first, pair.second); !bound) {
    show_refusal(page, bound.error());
    return;
  }
  store::mark_settings_changed();
}

// Serves the Yield button of a clashing row as well as Unbind, since both report the same element.
void unbind(VimKeysPage& page, std::uint64_t index) {
  const auto entry = key_entry_at(page, index);
  if (!entry) return;
  page.selected = static_cast<std::size_t>(index);
  end_capture(page);
  store::unbind_vim_key(page.scope, *entry);
  store::mark_settings_changed();
}

// The keyboard shortcuts page opens on the action the entry does.
void open_shortcut_peer(PageServices& services, const VimKeysPage& page, std::uint64_t index) {
  const auto entry = key_entry_at(page, index);
  if (!entry || page.scope != store::VimScope::FileView) return;
  // The entry and its action are worked out before the page closes, because the page reference
  // must not be used after that.
  const auto action = store::vim_equivalent_action(*entry);
  PaletteState& palette = services.palette();
  close_vim_keys(palette);
  // Set before the shortcuts page opens, so that the target is already waiting there. An entry
  // without an equivalent action opens the page with no jump.
  palette.pending_jump_target = action ? store::action_id(*action) : kNoJumpTarget;
  open_settings_page(SettingsPage::keyboard_shortcuts, services);
}

}  // namespace

void VimKeys::open(PageServices& services) {
  PaletteState& palette = services.palette();
  // Takes the target and clears it in one step, so a later opening does not jump to it again.
  const PaletteCommand target = std::exchange(palette.pending_jump_target, kNoJumpTarget);
  text::clear_text_field(palette.query);
  palette.show(new_vim_keys_page(store::VimScope::FileView));
  filter_palette(palette);
  // Comes last because the selection works on the page just shown. The query was emptied and the
  // page built without a filter, so a filter left from before cannot hide the wanted row.
  if (target != kNoJumpTarget && command_group(target) == 5) select_action(palette, target);
}

// Shows a new page for the other scope but keeps the typed filter. It returns false when there is
// no page, the tab is above 2 or the scope is already shown. The cast relies on the scope values
// following the order of the tabs.
bool VimKeys::switch_scope(PaletteState& palette, std::size_t tab) {
  if (!palette.page<VimKeysPage>() || tab > 2) return false;
  const auto scope = static_cast<store::VimScope>(tab);
  if (palette.page<VimKeysPage>()->scope == scope) return false;
  palette.show(new_vim_keys_page(scope, palette.query.text));
  return true;
}

void VimKeys::release_chord(PaletteState& palette, std::uint8_t chord_entry) {
  const auto owner = vim_chord_entry_owner(chord_entry);
  // A chord entry without an owner changes nothing. With one, the rows are rebuilt even if the
  // store reports no change, while the settings are marked only when it does.
  if (!owner) return;
  if (store::unbind_key_binding(*owner)) store::mark_settings_changed();
  if (palette.page<VimKeysPage>()) rebuild_vim_keys_page(*palette.page<VimKeysPage>(), palette.query.text);
}

// Only the sign of n counts: 3 moves down one selectable row just as 1 does. Rows that cannot be
// selected are skipped, and the step wraps at both ends.
void VimKeys::move_selection(PaletteState& palette, std::int64_t n) {
  if (!palette.page<VimKeysPage>() || n == 0) return;
  VimKeysPage& page = *palette.page<VimKeysPage>();
  const std::size_t count = page.rows.size();
  std::size_t at = page.selected;
  for (std::size_t tried = 0; tried < count; ++tried) {
    at = wrap_step(at, n > 0 ? 1 : -1, count);
    if (vim_row_selectable(page.rows[at])) break;
  }
  if (!vim_row_selectable(page.rows[at])) return;
  page.selected = at;
  // Capture applies to whichever row is selected, so leaving it on would make the newly reached
  // row the one being recorded.
  end_capture(page);
  follow_selection(palette);
}

void VimKeys::reset_scope(PaletteState& palette) {
  if (!palette.page<VimKeysPage>()) return;
  VimKeysPage& page = *palette.page<VimKeysPage>();
  // The snapshot has to come before the reset, since it holds the scope's settings as they were.
  // It is then handed over to the commit, whose answer decides whether the settings count as
  // changed.
  store::SettingsSnapshot before = store::take_settings_snapshot(store::SettingsPageKind::VimKeys, page.scope);
  store::reset_vim_scope(page.scope);
  if (ops::commit_settings_reset(std::move(before))) store::mark_settings_changed();
  end_capture(page);
  rebuild_vim_keys_page(page, palette.query.text);
}

// Expects the page to be open. Each case returns right after its handler, because some handlers
// close or replace the page that the local reference points to. An element not handled here gives
// an empty result, as distinct from true.
std::optional<bool> VimKeys::press(PageServices& services, const PaletteClick& click) {
  PaletteState& palette = services.palette();
  VimKeysPage& page = *palette.page<VimKeysPage>();
  const SettingsElement& e = click.element;
  switch (e.kind) {
    case EK::VimBack: close_vim_keys(palette); return true;
    case EK::VimResetAll: reset_scope(palette); return true;
    case EK::VimScopeTab: switch_scope(palette, e.a); return true;
    case EK::VimItemRow: press_row(page, e.index); return true;
    case EK::VimRestoreDefault: restore_default(page, e.index); return true;
    case EK::VimUnbind: unbind(page, e.index); return true;
    case EK::VimChordRelease:
      // The index is checked here because release_chord takes the row's entry, not its position.
      if (e.index < page.rows.size()) release_chord(palette, page.rows[static_cast<std::size_t>(e.index)].entry);
      return true;
    case EK::VimShortcutPeer: open_shortcut_peer(services, page, e.index); return true;
    default: return std::nullopt;
  }
}

bool VimKeys::release(PageServices&, const PagePointer&) { return false; }  // no drags
bool VimKeys::drag(PageServices&, const PagePointer&) { return false; }

void VimKeys::refresh(PageServices& services) {
  PaletteState& palette = services.palette();
  rebuild_vim_keys_page(*palette.page<VimKeysPage>(), palette.query.text);
}

// The texts are shaped again, in the language and font of the moment, on
// the next frame.
void VimKeys::relayout(PageServices& services) { services.palette().page<VimKeysPage>()->texts.reset(); }

// The edited text is already in the palette's query when this runs; the rows are rebuilt to match
// it.
void VimKeys::query_edited(State& page, PaletteState& palette, text::FontContext&) {
  rebuild_vim_keys_page(page, palette.query.text);
}

bool VimKeys::step(PageServices& services, const PageFrame&, float) {
  VimKeysPage& page = *services.palette().page<VimKeysPage>();
  // Shapes the texts when there are none yet or when their stamp no longer matches the page. The
  // tabs and rows get no rectangles before this has run once, and unchanged frames skip the work.
  if (!page.texts || page.texts->stamp != vim_text_stamp(page)) page.texts = shape_vim_page_texts(page, services.fonts());
  return false;
}

// The input stays but filters nothing while the palette's key capture is on.
std::optional<SubpageInput> VimKeys::input(const State&, const PaletteState& palette) {
  return SubpageInput{i18n::tr(i18n::TextId::vk_filter_hint), !palette.key_capture.active};
}

// Typing filters by the query, which the page reads itself.
PageTyping VimKeys::typing(const State&) { return {.into_filter = false, .edit_open = false}; }

void VimKeys::paint_popovers(const State&, const PaletteState&, const PopoverCanvas&, PopoverLayer) {}  // none

bool VimKeys::hover(State&, const SettingsElement&) { return false; }  // the rows' hover is the palette's

}  // namespace quorin::ui::pages
