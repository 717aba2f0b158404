#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "ui/overlays/palette/pages/page_contract.h"
#include "ui/overlays/palette/pages/view_config/view_config_geometry.h"
#include "ui/overlays/palette/pages/view_config/view_config_page.h"
#include "ui/overlays/palette/reset_header.h"
#include "ui/overlays/palette/row_list.h"

namespace quorin::ui::pages {

// The View Configuration page: who owns a view's settings, the folder view
// memory and the zoom-level tables of the four views.
struct ViewConfig : ScrolledRows<ViewConfigPage, view_config_visible_rows> {
  using State = ViewConfigPage;  // `list`, `wheel` and `max_first` come from ScrolledRows
  // The header with "Reset Tables" and the rows shown.
  struct Layout {
    ResetHeader header;
    std::vector<PlacedRow> rows;
  };

  static constexpr SettingsPage kId = SettingsPage::view_configuration;
  static constexpr PageLook kLook{};
  static constexpr std::array<std::uint8_t, 1> kCatalogueTags{6};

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

  // Closes the page, the query emptied; false when it was not open.
  static bool close(PageServices& services);
  // "Reset Tables": the built-in zoom tables and HD list again, the query
  // emptied and the page rebuilt; a change is recorded with its Undo. True
  // when something changed.
  static bool reset_tables(PageServices& services);
};
static_assert(SettingsPageType<ViewConfig>);

}  // namespace quorin::ui::pages
