#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "store/keys/chord.h"
#include "ui/overlays/palette/pages/key_pages/key_page_header.h"
#include "ui/overlays/palette/pages/keyboard_shortcuts/shortcuts_geometry.h"
#include "ui/overlays/palette/pages/keyboard_shortcuts/shortcuts_page.h"
#include "ui/overlays/palette/pages/page_contract.h"
#include "ui/overlays/palette/catalogue/settings_tag.h"

namespace quorin::ui::pages {

// The keyboard shortcuts page: every bindable action with its chord, a
// recorder for new chords (the palette's key capture), "Default", "Unbind"
// and "Reset All", and a jump to the vim key that does the same.
struct KeyboardShortcuts {
  using State = KeyboardShortcutsPage;
  // The header and the rows shown, each laid out.
  struct Layout {
    KeyPageHeader header;
    float notes_top = 0;  // where the clash bar goes
    std::vector<ShortcutRowLayout> rows;
  };

  static constexpr SettingsPage kId = SettingsPage::keyboard_shortcuts;
  static constexpr PageLook kLook{};
  static constexpr std::array<SettingsTag, 1> kCatalogueTags{SettingsTag::keyboard_shortcuts_page};

  // `open`: Opens on the action the palette's search jumped to, when it did.
  // `key`: Not recording: Enter arms the recording for the selected row, Up and Down move the selection, Escape
  // closes the page with the query emptied, other keys edit the query. Recording: see `record_key`.
  // `step`: Shapes the texts again when the bindings or the refusal changed.
  SETTINGS_PAGE_MEMBERS;
  SETTINGS_PAGE_LIST_MEMBERS;

  // Opens the page with the action's row (when given) selected, scrolled
  // to and flashed; the query is emptied.
  static void open_at(PaletteState& palette, std::optional<std::uint8_t> action);
  // Whether the page waits for a chord for its selected row.
  static bool recording(const PaletteState& palette);
  // Binds the chord to the selected row's action (an action that held it
  // loses it), ends the recording and shows the rows' bindings anew;
  // config.ini is written. A refused chord binds nothing: its reason shows
  // and the recording goes on.
  static void record_chord(PaletteState& palette, const store::Chord& chord);
  // Up or Down: the selection moves n rows, wrapping round, the recording
  // ends and the list follows the selection.
  static void move_selection(PaletteState& palette, std::int64_t n);
  // "Reset All": every binding back to its default, recorded as a page
  // reset that Undo gives back; nothing is recorded when nothing changed.
  static void reset_all(PaletteState& palette);
};
static_assert(SettingsPageType<KeyboardShortcuts>);

}  // namespace quorin::ui::pages
