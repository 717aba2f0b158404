#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "ui/overlays/palette/pages/page_contract.h"
#include "ui/overlays/palette/pages/shell_extensions/shell_ext_page.h"
#include "ui/overlays/palette/palette_popup.h"
#include "ui/overlays/palette/subpage_rows.h"

namespace quorin::ui::pages {

// The shell extensions page: the entries other programs add to the context
// menu and how each add-on loads. It has no catalogue row here: this build
// finds no such entries.
struct ShellExtensions {
  using State = ShellExtensionsPage;
  // The header's buttons, the rows shown and the open mode list.
  struct Layout {
    Rect panel;
    Rect back;
    Rect rescan;
    std::vector<ShownSubpageRow> rows;
    std::optional<PopupPlacement> menu;
  };

  static constexpr SettingsPage kId = SettingsPage::shell_extensions;
  static constexpr PageLook kLook{};
  static constexpr std::array<std::uint8_t, 0> kCatalogueTags{};

  static void open(PageServices& services);
  static Layout lay_out(const State& page, const PageFrame& frame);
  static SettingsElement hit(const State& page, const PaletteState& palette, const Layout& layout, float x, float y);
  static void paint(const State& page, const PaletteState& palette, const PalettePainter& painter,
                    const Layout& layout);
  static std::optional<bool> press(PageServices& services, const PaletteClick& click);
  static bool release(PageServices& services, const PagePointer& pointer);
  static bool drag(PageServices& services, const PagePointer& pointer);
  static std::optional<PageKey> key(PageServices& services, const platform::KeyInput& key, std::uint32_t modifiers);
  static std::optional<ShownList> list(const State& page, const PageFrame& frame);
  static void wheel(State& page, const PageFrame& frame, std::size_t first);
  static std::size_t max_first(const State& page, const PageFrame& frame);
  static void refresh(PageServices& services);
  static void relayout(PageServices& services);
  static void query_edited(State& page, PaletteState& palette, text::FontContext& fonts);
  static bool step(PageServices& services, const PageFrame& frame, float dt);
  static std::optional<SubpageInput> input(const State& page, const PaletteState& palette);
  static PageTyping typing(const State& page);
  static void paint_popovers(const State& page, const PaletteState& palette, const PopoverCanvas& canvas,
                             PopoverLayer layer);
  static bool hover(State& page, const SettingsElement& hovered);

  // Opens the page (its filter emptied) on the entries given.
  static void open_found(PageServices& services, std::vector<ShellExtFound> found);
  // Moves the open mode list's highlight by n over its four modes; false
  // when no list is open.
  static bool move_highlight(PageServices& services, std::int64_t n);
  // Stores the mode at a list position for the entry the list was open on
  // (under shellext.ini's lock; the file is owed only when the mode
  // changed), then empties the system menu cache and rebuilds the page.
  // The list closes in every case.
  static void apply_mode(PageServices& services, std::size_t position);
};
static_assert(SettingsPageType<ShellExtensions>);

}  // namespace quorin::ui::pages
