/*
 * Turns key presses on the vim keys page into a recording, a scope switch, a selection move or an
 * edit of the query. VimKeys::key is the entry point; while page.capture is not kNotCapturing it
 * hands the press to recording_key, so the page's normal keys do not act. A recording starts armed
 * with no key, may hold one first key, and ends through end_recording. Store changes made here are
 * followed by mark_settings_changed.
 */
#include <algorithm>
#include <string>

#include "i18n/text_lookup.h"
#include "store/keys/key_map.h"
#include "store/keys/vim_key_lookup.h"
#include "store/keys/vim_key_table.h"
#include "store/settings/settings_signals.h"
#include "ui/kit/input/key_predicates.h"
#include "ui/kit/input/vim_character.h"
#include "ui/overlays/palette/pages/key_pages/key_page_keys.h"
#include "ui/overlays/palette/pages/page_services.h"
#include "ui/overlays/palette/pages/vim_keys/vim_keys.h"
#include "ui/overlays/palette/palette_state.h"

namespace quorin::ui::pages {

namespace {

using platform::KeyCode;
using i18n::TextId;

// Shift is not in the mask, so a press with Shift is still recorded when it types a single
// character.
constexpr std::uint32_t kRecorderIgnores = platform::kModControl | platform::kModOption | platform::kModCommand;

// Arms a recording, and also takes a recording that holds a first key back to the armed state.
void start_over(VimKeysPage& page) {
  page.capture = VimKeysPage::kNoKeyYet;
  page.hint = {std::string(i18n::tr(TextId::vk_press_hint))};
}

void end_recording(VimKeysPage& page) {
  page.capture = VimKeysPage::kNotCapturing;
  page.hint.clear();
}

// Binds the selected row's entry; a refusal shows why and keeps recording.
void commit(VimKeysPage& page, store::VimKey first, store::VimKey second) {
  const std::uint8_t entry = page.rows[page.selected].entry;
  const auto bound = store::set_vim_key(page.scope, entry, first, second);
  // A refusal drops both keys: the next character counts as a first key again, and the reason
  // takes the place of the prompt.
  if (!bound) {
    page.capture = VimKeysPage::kNoKeyYet;
    page.hint = {store::vim_reject_text(page.scope, bound.error())};
    return;
  }
  store::mark_settings_changed();
  end_recording(page);
}

// The first key of a recording: refused when the table reserves it, else
// kept, with the sequences it already begins shown under the hint.
void first_key(VimKeysPage& page, store::VimKey c) {
  // Only the first key is judged here, so the second is passed as kNoVimKey. A reserved key leaves
  // capture as it was, and the next character is tried as the first key again.
  if (const auto reserved = store::reserved_vim_key(page.scope, {c, store::kNoVimKey})) {
    page.hint = {std::string(i18n::tr(*reserved == store::VimKeyRejectionCode::Digit ? TextId::vk_reject_digit
                                                                                      : TextId::vk_reject_help))};
    return;
  }
  page.capture = c;
  page.hint = {std::string(i18n::tr(TextId::vk_press_hint2))};
  // Beginning other sequences is no refusal. The warning goes in as a second line, so the prompt
  // stays at the front, where the painter looks to tell prompts from errors.
  if (store::vim_key_starts_sequence(store::vim_key_pairs(page.scope), c)) {
    page.hint.push_back(
        store::vim_reject_text(page.scope, {.code = store::VimKeyRejectionCode::SequenceKey, .key = c}));
  }
}

PageKey recording_key(VimKeysPage& page, const platform::KeyInput& key, std::uint32_t modifiers) {
  // Without this a held character would repeat and be bound as both the first and the second key.
  if (key.repeat) return PageKey::Kept;
  // A recorded key is zero or more; the two states without a key are -1 and -2.
  const bool has_first = page.capture >= 0;
  if (is_key(key, KeyCode::Escape)) {
    end_recording(page);
  } else if (is_key(key, KeyCode::Backspace) || is_key(key, KeyCode::Delete)) {
    if (has_first) {
      start_over(page);
    } else {
      store::unbind_vim_key(page.scope, page.rows[page.selected].entry);
      store::mark_settings_changed();
      end_recording(page);
    }
  } else if (is_key(key, KeyCode::Enter) || is_key(key, KeyCode::NumpadEnter)) {
    // Enter with no first key has nothing to bind, so the recording stays armed.
    if (!has_first) return PageKey::Kept;
    commit(page, page.capture, store::kNoVimKey);
  } else {
    const std::optional<store::VimKey> c = vim_character(key);
    if ((modifiers & kRecorderIgnores) != 0 || !c) return PageKey::Kept;
    if (has_first) {
      commit(page, page.capture, *c);
    } else {
      first_key(page, *c);
    }
  }
  return PageKey::Changed;
}

std::optional<store::VimScope> scope_key(const platform::KeyInput& key, std::uint32_t modifiers) {
  // The modifiers must be exactly Control; Control with Shift is not a scope key.
  if (modifiers != platform::kModControl) return std::nullopt;
  if (is_key(key, KeyCode::Digit1)) return store::VimScope::FileView;
  if (is_key(key, KeyCode::Digit2)) return store::VimScope::Sidebar;
  if (is_key(key, KeyCode::Digit3)) return store::VimScope::Palette;
  return std::nullopt;
}

}  // namespace

std::optional<PageKey> VimKeys::key(PageServices& services, const platform::KeyInput& key, std::uint32_t modifiers) {
  PaletteState& palette = services.palette();
  VimKeysPage& page = *palette.page<VimKeysPage>();
  // A built page has at least one row, so the size() - 1 below cannot wrap round.
  if (page.rows.empty()) page = new_vim_keys_page(page.scope, palette.query.text);
  page.selected = std::min(page.selected, page.rows.size() - 1);
  // This comes before the keys below, so that arrows cannot move the selection away from the row
  // being recorded.
  if (page.capture != VimKeysPage::kNotCapturing) return recording_key(page, key, modifiers);
  if (const auto scope = scope_key(key, modifiers)) {
    // The scope's enum value doubles as its tab number.
    return switch_scope(palette, static_cast<std::size_t>(*scope)) ? PageKey::Changed : PageKey::Kept;
  }
  if (is_key(key, KeyCode::Enter) || is_key(key, KeyCode::NumpadEnter)) {
    if (key.repeat) return PageKey::Kept;
    const VimKeysPage::Row row = page.rows[page.selected];
    if (row.kind == VimKeysPage::RowKind::key) {
      start_over(page);
    } else if (row.kind == VimKeysPage::RowKind::chord) {
      release_chord(palette, row.entry);
    }
    return PageKey::Changed;
  }
  if (is_key(key, KeyCode::ArrowDown) || is_key(key, KeyCode::ArrowUp)) {
    const std::size_t was = page.selected;
    move_selection(palette, is_key(key, KeyCode::ArrowDown) ? 1 : -1);
    // With a single selectable row the selection wraps to itself, and nothing has changed.
    return page.selected != was ? PageKey::Changed : PageKey::Kept;
  }
  if (is_key(key, KeyCode::Escape)) return close_key_page<VimKeysPage>(palette, services.fonts());
  return PageKey::Edit;
}

}  // namespace quorin::ui::pages
