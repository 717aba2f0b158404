#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/keys/key_map.h"
#include "ui/overlays/palette/pages/keyboard_shortcuts/shortcuts_page_texts.h"

namespace quorin::ui {

// The keyboard shortcuts page: one row per bindable action, filtered by the
// palette's query.
struct KeyboardShortcutsPage {
  struct Row {
    std::uint8_t action = 0;
    std::string name;   // the action's name in the UI language
    std::string chord;  // its binding's text, empty when unbound
  };
  std::vector<Row> rows;
  std::vector<std::size_t> shown;  // positions in rows, in display order
  std::size_t selected = 0;        // a position in `shown`
  std::size_t first_visible = 0;
  std::string filter;
  // What the last recorded chord did besides binding its row: the action
  // it was taken from, or why it was refused.
  std::optional<std::uint8_t> displaced;
  std::optional<store::KeyBindingRejection> refused;
  // Shaped before painting whenever the bindings or the refusal change.
  std::optional<ShortcutsPageTexts> texts;
};

// A keyboard shortcuts page listing every bindable action with its binding.
KeyboardShortcutsPage new_keyboard_shortcuts_page();
// Filters the keyboard shortcuts page: every row under an empty query, else
// the rows whose "name<TAB>chord" the query matches, best first. The
// selection stays on the action it was on while that is still listed.
void shortcuts_page_filter(KeyboardShortcutsPage& page, std::string_view query);
// The action of the page's selected row.
std::optional<std::uint8_t> shortcuts_page_selected_action(const KeyboardShortcutsPage& page);
// The rows' binding texts again from the key map.
void show_shortcut_bindings(KeyboardShortcutsPage& page);

}  // namespace quorin::ui
