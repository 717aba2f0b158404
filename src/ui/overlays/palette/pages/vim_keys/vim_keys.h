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
  static constexpr std::array<std::uint8_t, 1> kCatalogueTags{38};

  // Opens on the file area's keys, the query emptied; on the entry that
  // does what an action does when the palette jumps to that action.
  static void open(PageServices& services);
  static Layout lay_out(const State& page, const PageFrame& frame);
  static SettingsElement hit(const State& page, const PaletteState& palette, const Layout& layout, float x, float y);
  static void paint(const State& page, const PaletteState& palette, const PalettePainter& painter,
                    const Layout& layout);
  static std::optional<bool> press(PageServices& services, const PaletteClick& click);
  static bool release(PageServices& services, const PagePointer& pointer);
  static bool drag(PageServices& services, const PagePointer& pointer);
  // Not recording: Enter on a vim row arms the recording, on a key-map row
  // unbinds that shortcut; Up and Down move the selection; Control+1/2/3
  // show the file view's, the sidebar's or the palette's table; Escape
  // closes the page with the query emptied; other keys edit the query.
  // Recording: Escape ends it; Backspace or Delete unbinds the row (or
  // forgets a first key); a typed character is the first key (digits and
  // "?" refused), a second one binds the sequence, Enter after one key
  // binds that key alone. A refused binding shows why and keeps recording.
  // Keys with Control, Alt or Super and keys typing no single character are
  // ignored while recording.
  static std::optional<PageKey> key(PageServices& services, const platform::KeyInput& key, std::uint32_t modifiers);
  static std::optional<ShownList> list(const State& page, const PageFrame& frame);
  static void wheel(State& page, const PageFrame& frame, std::size_t first);
  static std::size_t max_first(const State& page, const PageFrame& frame);
  static void refresh(PageServices& services);
  static void relayout(PageServices& services);
  static void query_edited(State& page, PaletteState& palette, text::FontContext& fonts);
  // Shapes the texts again when what they show changed.
  static bool step(PageServices& services, const PageFrame& frame, float dt);
  static std::optional<SubpageInput> input(const State& page, const PaletteState& palette);
  static PageTyping typing(const State& page);
  static void paint_popovers(const State& page, const PaletteState& palette, const PopoverCanvas& canvas,
                             PopoverLayer layer);
  static bool hover(State& page, const SettingsElement& hovered);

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
