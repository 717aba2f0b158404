#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "ui/overlays/palette/pages/page_contract.h"
#include "ui/overlays/palette/pages/quick_bar/quick_bar_page_geometry.h"
#include "ui/overlays/palette/pages/quick_bar/quick_bar_page.h"
#include "ui/overlays/palette/subpage/reset_header.h"
#include "ui/overlays/palette/subpage/row_list.h"
#include "ui/overlays/palette/catalogue/settings_tag.h"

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
  static constexpr std::array<SettingsTag, 1> kCatalogueTags{SettingsTag::quick_bar_page};

  SETTINGS_PAGE_MEMBERS;

  // Takes the page out of the palette, its query and filter emptied; true
  // when it was open.
  static bool close(PageServices& services);
  // Puts the eleven default buttons back; false when the bar holds them
  // already (nothing is then marked changed).
  static bool reset_buttons(PageServices& services);
};
static_assert(SettingsPageType<QuickBar>);

}  // namespace quorin::ui::pages
