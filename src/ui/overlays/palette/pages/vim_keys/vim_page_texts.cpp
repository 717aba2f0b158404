/*
 * Shapes the texts of the vim keys page ahead of painting. shape_vim_page_texts walks page.rows
 * and adds one VimRowTexts for each, in the same order, so one index serves both lists. It reads
 * bindings and conflicts from the store and keeps them only as shaped text. The stamp stored
 * beside the texts records the revisions, vim mode, rows and hint they were made under, and can be
 * compared with a newer one.
 */
#include "ui/overlays/palette/pages/vim_keys/vim_page_texts.h"

#include <algorithm>
#include <string>

#include "i18n/placeholders.h"
#include "i18n/plural.h"
#include "i18n/text_lookup.h"
#include "store/keys/action.h"
#include "store/keys/chord_text.h"
#include "store/keys/key_map.h"
#include "store/keys/vim_entry_groups.h"
#include "store/keys/vim_key_table.h"
#include "store/keys/vim_keymap_conflicts.h"
#include "store/settings/settings_table.h"
#include "text/shape_text.h"
#include "ui/overlays/palette/pages/vim_keys/vim_keys_page.h"

namespace quorin::ui {

namespace {

using T = i18n::TextId;
using VimRowKind = VimKeysPage::RowKind;

// Stands in the entry field where other headers hold their group; build_rows writes the same
// value.
constexpr std::uint8_t kChordHeader = 255;

// Makes one chip holding the whole chord, or the unbound form when the chord has no label.
PeerChips chord_chips(text::FontContext& fonts, text::TextLayout label, const store::Chord& chord) {
  const std::string text = store::chord_label(chord);
  if (text.empty()) return peer_chips_unbound(fonts, std::move(label));
  text::TextLayout chip = text::shape_ui_label(fonts, text);
  // The chip is 14 wider than its text but at least 20: a text 12 wide gives 26, one 4 wide gives
  // 20.
  const float w = std::max(text::text_width(chip) + 14, 20.0F);
  std::vector<text::TextLayout> chips;
  chips.push_back(std::move(chip));
  return peer_chips(std::move(label), std::move(chips), {w});
}

VimRowTexts key_row(const VimKeysPage& page, text::FontContext& fonts, std::uint8_t entry,
                    const store::VimKeyPairs& pairs, const std::vector<store::VimKeymapConflict>& clashes) {
  VimRowTexts r;
  r.name = text::shape_ui_label(fonts, i18n::tr(store::vim_entry_meaning(page.scope, entry)));
  // An entry beyond the table is shown with a default pair instead of being read out of bounds.
  const store::VimKeyPair pair = entry < pairs.size() ? pairs[entry] : store::VimKeyPair{};
  r.keys = vim_key_peer(fonts, {}, pair);
  r.modified = !store::vim_key_is_default(page.scope, entry);
  if (page.scope == store::VimScope::FileView) {
    // Only the first key of the pair is compared with the conflicts, and an unbound pair does not
    // count as a clash.
    r.clashes = pair.bound() && std::ranges::any_of(clashes, [&](const auto& c) { return c.character == pair.first; });
    // Only some entries have an action that does the same. If that action has no chord,
    // chord_chips gives its unbound form.
    if (const auto action = store::vim_equivalent_action(entry)) {
      r.peer = chord_chips(fonts, text::shape_ui_label(fonts, i18n::tr(T::vk_peer_shortcut)),
                           store::key_binding(store::action_id(*action)));
    }
  }
  return r;
}

VimRowTexts chord_row(text::FontContext& fonts, std::uint8_t c) {
  VimRowTexts r;
  r.name = text::shape_ui_label(fonts, i18n::tr(vim_chord_entry_text(c)));
  r.keys = chord_chips(fonts, {}, vim_chord_entry_chord(c));
  // A shortcut holding the chord comes first: its note is an error and offers the release button.
  // The missing prefix note below appears only when the chord is free.
  if (const auto owner = vim_chord_entry_owner(c)) {
    r.note = text::shape_ui_label(fonts, i18n::fill_placeholder(i18n::tr(T::vk_chord_taken), "name", store::action_label(*owner)));
    r.note_error = true;
    // Entry 2 is Ctrl+W, the window prefix chord.
    r.release = true;
  } else if (c == 2 && store::window_prefix_key() == store::kNoVimKey) {
    r.note = text::shape_ui_label(fonts, i18n::tr(T::vk_chord_no_prefix));
  }
  return r;
}

}  // namespace

VimTextStamp vim_text_stamp(const VimKeysPage& page) {
  // The revisions stand for the bindings, so the stamp need not copy the tables.
  VimTextStamp s{store::vim_key_revision(), store::key_map_revision(), store::vim_mode(), {}, page.hint};
  for (const VimKeysPage::Row& row : page.rows) {
    // The entry fits in the low byte, so kinds cannot collide: chord entry 1 is 2 << 8 | 1 = 513,
    // the chord header 1 << 8 | 255 = 511.
    s.rows.push_back(static_cast<std::uint16_t>((static_cast<unsigned>(row.kind) << 8) | row.entry));
  }
  return s;
}

VimPageTexts shape_vim_page_texts(const VimKeysPage& page, text::FontContext& fonts) {
  VimPageTexts t;
  t.stamp = vim_text_stamp(page);
  t.labels = shape_key_page_labels(fonts, i18n::tr(T::palette_vim_keys));
  t.release = text::shape_ui_label(fonts, i18n::tr(T::vk_chord_release));
  t.off_hint = text::shape_ui_label(fonts, i18n::tr(T::vk_off_hint));
  // The tab index is cast straight to the scope, so tabs follow the order of the enum values.
  for (std::size_t i = 0; i < 3; ++i) {
    t.scope_tabs[i] = text::shape_ui_label(fonts, store::vim_scope_label(static_cast<store::VimScope>(i)));
  }
  // Looked up once here and passed to each key row, though the bar and the row marks appear only
  // for the file area.
  const std::vector<store::VimKeymapConflict> clashes = store::vim_keymap_conflicts();
  if (page.scope == store::VimScope::FileView && !clashes.empty()) {
    t.clash_bar = text::shape_ui_label(fonts, i18n::fill_placeholder(i18n::tr_plural(i18n::PluralTextId::vk_conflict_bar,
                                                                          clashes.size()),
                                                       "n", std::to_string(clashes.size())));
  }
  for (const std::string& line : page.hint) t.hint.push_back(text::shape_ui_label(fonts, line));
  const store::VimKeyPairs pairs = store::vim_key_pairs(page.scope);
  for (const VimKeysPage::Row& row : page.rows) {
    // Each case must add exactly one entry, or the texts after it would belong to the wrong rows.
    switch (row.kind) {
      case VimRowKind::key: t.rows.push_back(key_row(page, fonts, row.entry, pairs, clashes)); break;
      case VimRowKind::chord: t.rows.push_back(chord_row(fonts, row.entry)); break;
      case VimRowKind::header: {
        VimRowTexts r;
        r.name = text::shape_ui_label(fonts, i18n::tr(row.entry == kChordHeader
                                            ? T::vk_group_chord
                                            : store::vim_group_title(static_cast<store::VimEntryGroup>(row.entry))));
        t.rows.push_back(std::move(r));
        break;
      }
      case VimRowKind::empty: {
        VimRowTexts r;
        r.name = text::shape_ui_label(fonts, i18n::tr(T::keybind_unbound));
        t.rows.push_back(std::move(r));
        break;
      }
    }
  }
  return t;
}

}  // namespace quorin::ui
