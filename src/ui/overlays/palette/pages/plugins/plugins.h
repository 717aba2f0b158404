#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "ui/overlays/palette/pages/page_contract.h"
#include "ui/overlays/palette/pages/plugins/plugins_page.h"
#include "ui/overlays/palette/palette_popup.h"

namespace quorin::ui::pages {

// The preview plug-ins page: the installed plug-ins with their action
// menus, and the catalogue with its Install and Update buttons.
struct PreviewPlugins {
  using State = PreviewPluginsPage;
  // The header's buttons, the rows shown and the open action menu.
  struct Layout {
    Rect panel;
    Rect back;
    Rect install_from_file;
    Rect rescan;
    struct Row {
      std::size_t index = 0;  // in the page's rows
      Rect rect;
    };
    std::vector<Row> rows;
    std::optional<PopupPlacement> menu;  // while its row shows
  };

  static constexpr SettingsPage kId = SettingsPage::preview_plugins;
  static constexpr PageLook kLook{};
  static constexpr std::array<std::uint8_t, 1> kCatalogueTags{13};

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

  // Moves the open action menu's highlight by n, wrapping over its four
  // entries; false when no menu is open.
  static bool move_menu_highlight(PageServices& services, std::int64_t n);
  // Runs an action-menu entry on the row the menu was open on (0 Enable, 1
  // Disable, 2 Open file location, 3 Uninstall); the menu closes first.
  static void run_menu_action(PageServices& services, std::size_t position);
};
static_assert(SettingsPageType<PreviewPlugins>);

}  // namespace quorin::ui::pages
