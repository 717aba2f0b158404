#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "ui/overlays/palette/pages/page_contract.h"
#include "ui/overlays/palette/pages/quick_bar/quick_bar_page_geometry.h"
#include "ui/overlays/palette/pages/quick_bar/quick_bar_page.h"
#include "ui/overlays/palette/reset_header.h"
#include "ui/overlays/palette/row_list.h"

namespace quorin::ui::pages {

// The Quick Bar page: the bar's settings, its buttons and the ones that
// can be added, under a filter line.
struct QuickBar : ScrolledRows<QuickBarPage, quick_bar_visible_rows> {
  using State = QuickBarPage;  // `list`, `wheel` and `max_first` come from ScrolledRows
  // The header with "Reset buttons" and the rows shown.
  struct Layout {
    ResetHeader header;
    std::vector<PlacedRow> rows;
  };

  static constexpr SettingsPage kId = SettingsPage::quick_bar;
  static constexpr PageLook kLook{};
  static constexpr std::array<std::uint8_t, 1> kCatalogueTags{8};

  static void open(PageServices& services);
  static Layout lay_out(const State& page, const PageFrame& frame);
  static SettingsElement hit(const State& page, const PaletteState& palette, const Layout& layout, float x, float y);
  static void paint(const State& page, const PaletteState& palette, const PalettePainter& painter,
                    const Layout& layout);
  static std::optional<bool> press(PageServices& services, const PaletteClick& click);
  static bool release(PageServices& services, const PagePointer& pointer);
  static bool drag(PageServices& services, const PagePointer& pointer);
  static std::optional<PageKey> key(PageServices& services, const platform::KeyInput& key, std::uint32_t modifiers);
  static void refresh(PageServices& services);
  static void relayout(PageServices& services);
  static void query_edited(State& page, PaletteState& palette, text::FontContext& fonts);
  static bool step(PageServices& services, const PageFrame& frame, float dt);
  static std::optional<SubpageInput> input(const State& page, const PaletteState& palette);
  static PageTyping typing(const State& page);
  static void paint_popovers(const State& page, const PaletteState& palette, const PopoverCanvas& canvas,
                             PopoverLayer layer);
  static bool hover(State& page, const SettingsElement& hovered);

  // Takes the page out of the palette, its query and filter emptied; true
  // when it was open.
  static bool close(PageServices& services);
  // Puts the eleven default buttons back; false when the bar holds them
  // already (nothing is then marked changed).
  static bool reset_buttons(PageServices& services);
};
static_assert(SettingsPageType<QuickBar>);

}  // namespace quorin::ui::pages
