#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "text/text_layout.h"
#include "ui/kit/geometry/rect.h"
#include "ui/overlays/palette/pages/key_pages/key_page_layout.h"
#include "ui/overlays/palette/pages/keyboard_shortcuts/shortcuts_page.h"

namespace quorin::ui {

// Where the keyboard shortcuts page's rows start: under the filter input,
// 26 px lower while the clash bar shows.
float shortcuts_rows_top(const KeyboardShortcutsPage& page, const Rect& panel);
// How many of the page's rows fit the panel from its first visible one.
std::size_t shortcut_rows_shown(const KeyboardShortcutsPage& page, const Rect& panel);

// One shown row of the page laid out: its position in the page's shown
// list, the action, and where its parts go.
struct ShortcutRowLayout {
  std::size_t position = 0;
  std::uint8_t action = 0;
  Rect row;
  KeyRowButtons buttons;
  bool yield = false;  // the key button reads "Yield"
};
// The n-th shown row; none past the rows or before the texts are shaped.
std::optional<ShortcutRowLayout> shortcut_row_layout(const KeyboardShortcutsPage& page, const Rect& panel,
                                                     std::size_t n);

// A row's status (its binding, or while it records the prompt or the
// refusal) right-aligned before its buttons, and the vim key chips before
// it where the row has room for them.
struct ShortcutStatus {
  const text::TextLayout* text = nullptr;
  float left = 0;
  std::optional<Rect> peer;
};
ShortcutStatus shortcut_status(const ShortcutsPageTexts& texts, const ShortcutRowLayout& row, bool recording);

}  // namespace quorin::ui
