/*
 * Shapes the shortcuts page's texts in one pass, ahead of painting. The key map supplies each
 * action's chord, the vim key table its vim counterpart, and one conflict list feeds both the
 * clash bar and the flags on the rows. Rows are appended in action order, so an action id indexes
 * them directly. The stamp stored with the result holds the two revisions and the refusal that the
 * texts came from.
 */
#include "ui/overlays/palette/pages/keyboard_shortcuts/shortcuts_page_texts.h"

#include <algorithm>
#include <string>

#include "i18n/placeholders.h"
#include "i18n/plural.h"
#include "i18n/text_lookup.h"
#include "store/keys/action.h"
#include "store/keys/chord_text.h"
#include "store/keys/vim_key_table.h"
#include "store/keys/vim_keymap_conflicts.h"
#include "text/shape_text.h"

namespace quorin::ui {

namespace {

using T = i18n::TextId;

// The file-view entry that does what the action does.
std::optional<std::uint8_t> vim_entry_of_action(std::uint8_t action) {
  // Entries are tried from 0 upwards and the first match is returned, so the lowest entry wins if
  // several share an action. Entries with no equivalent action are passed over.
  for (std::uint8_t e = 0; e < store::kFileVimEntryCount; ++e) {
    const auto equivalent = store::vim_equivalent_action(e);
    if (equivalent && store::action_id(*equivalent) == action) return e;
  }
  return std::nullopt;
}

}  // namespace

ShortcutsTextStamp shortcuts_text_stamp(std::optional<store::KeyBindingRejection> refused) {
  return {store::key_map_revision(), store::vim_key_revision(), refused};
}

ShortcutsPageTexts shape_shortcuts_page_texts(text::FontContext& fonts,
                                              std::optional<store::KeyBindingRejection> refused) {
  ShortcutsPageTexts t;
  t.stamp = shortcuts_text_stamp(refused);
  t.labels = shape_key_page_labels(fonts, i18n::tr(T::palette_keybindings));
  t.press_hint = text::shape_ui_label(fonts, i18n::tr(T::keybind_press_hint));
  if (refused) t.message = text::shape_ui_label(fonts, store::key_binding_rejection_text(*refused));
  const std::vector<store::VimKeymapConflict> clashes = store::vim_keymap_conflicts();
  if (!clashes.empty()) {
    const std::string n = std::to_string(clashes.size());
    t.clash_bar = text::shape_ui_label(fonts, i18n::fill_placeholder(
                                    i18n::tr_plural(i18n::PluralTextId::keybind_conflict_bar, clashes.size()), "n", n));
  }
  const store::VimKeyPairs vim = store::vim_key_pairs(store::VimScope::FileView);
  for (std::uint8_t action = 0; action < store::kActionCount; ++action) {
    ShortcutRowTexts row;
    row.name = text::shape_ui_label(fonts, store::action_label(action));
    const store::Chord chord = store::key_binding(action);
    const std::string label = store::chord_label(chord);
    // An empty label is the one test for unbound; the same flag picks the fallback text below and
    // the muted colour when painting.
    row.bound = !label.empty();
    row.chord = text::shape_ui_label(fonts, row.bound ? std::string_view(label) : i18n::tr(T::keybind_unbound));
    row.modified = !store::key_binding_is_default(action);
    row.clashes = std::ranges::any_of(clashes, [&](const auto& c) { return c.slot == action; });
    // The size check comes before the indexing, so an entry past the end of the file-view pairs
    // leaves vim_peer empty instead of reading out of range.
    if (const auto entry = vim_entry_of_action(action); entry && *entry < vim.size()) {
      row.vim_peer = vim_key_peer(fonts, text::shape_ui_label(fonts, i18n::tr(T::vk_peer_vim)), vim[*entry]);
    }
    t.rows.push_back(std::move(row));
  }
  return t;
}

}  // namespace quorin::ui
