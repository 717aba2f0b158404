#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "ui/overlays/palette/pages/key_pages/key_page_header.h"
#include "ui/overlays/palette/pages/page_contract.h"
#include "ui/overlays/palette/pages/vim_keys/vim_geometry.h"
#include "ui/overlays/palette/pages/vim_keys/vim_keys_page.h"
#include "ui/overlays/palette/catalogue/settings_tag.h"

namespace quorin::ui::pages {

// The vim keys page: the key sequences of the file area, the sidebar and
// the palette (one scope at a time, on tabs), their recorder, "Default",
// "Unbind", "Reset All", the Ctrl chords vim mode lets through, and a jump
// to the shortcut that does the same.
struct VimKeys {
  using State = VimKeysPage;
  // The header's buttons and tabs (none before the texts are shaped), where
  // the notes go and the rows shown, each laid out.
  struct Layout {
    KeyPageHeader header;
    std::array<std::optional<Rect>, 3> tabs;
    float title_room = 0;  // the title's width before the tabs
    float notes_top = 0;   // where the off hint and the clash bar go
    std::vector<VimRowLayout> rows;
  };

  static constexpr SettingsPage kId = SettingsPage::vim_keys;
  static constexpr PageLook kLook{};
  static constexpr std::array<SettingsTag, 1> kCatalogueTags{SettingsTag::vim_keys_page};

  // `open`: Opens on the file area's keys, the query emptied; on the entry that does what an action does when the
  // palette jumps to that action.
  // `key`: Not recording: Enter on a vim row arms the recording, on a key-map row unbinds that shortcut; Up and
  // Down move the selection; Control+1/2/3 show the file view's, the sidebar's or the palette's table; Escape
  // closes the page with the query emptied; other keys edit the query. Recording: Escape ends it; Backspace or
  // Delete unbinds the row (or forgets a first key); a typed character is the first key (digits and "?" refused), a
  // second one binds the sequence, Enter after one key binds that key alone. A refused binding shows why and keeps
  // recording. Keys with Control, Alt or Super and keys typing no single character are ignored while recording.
  // `step`: Shapes the texts again when what they show changed.
  SETTINGS_PAGE_MEMBERS;
  SETTINGS_PAGE_LIST_MEMBERS;

  // Shows another scope's keys (tab 0-2); false when it is shown already.
  static bool switch_scope(PaletteState& palette, std::size_t tab);
  // "Unbind shortcut" on a chord entry: the shortcut that takes its chord
  // lets it go.
  static void release_chord(PaletteState& palette, std::uint8_t chord_entry);
  // Up or Down: the selection moves to the next selectable row, wrapping
  // round, and the list follows it.
  static void move_selection(PaletteState& palette, std::int64_t n);
  // "Reset All": the scope's keys back to their defaults, recorded as a
  // page reset that Undo gives back.
  static void reset_scope(PaletteState& palette);
};
static_assert(SettingsPageType<VimKeys>);

}  // namespace quorin::ui::pages
