#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "ui/overlays/palette/pages/page_contract.h"
#include "ui/overlays/palette/pages/view_config/view_config_geometry.h"
#include "ui/overlays/palette/pages/view_config/view_config_page.h"
#include "ui/overlays/palette/subpage/reset_header.h"
#include "ui/overlays/palette/subpage/row_list.h"
#include "ui/overlays/palette/catalogue/settings_tag.h"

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
  static constexpr std::array<SettingsTag, 1> kCatalogueTags{SettingsTag::view_configuration_page};

  SETTINGS_PAGE_MEMBERS;

  // Closes the page, the query emptied; false when it was not open.
  static bool close(PageServices& services);
  // "Reset Tables": the built-in zoom tables and HD list again, the query
  // emptied and the page rebuilt; a change is recorded with its Undo. True
  // when something changed.
  static bool reset_tables(PageServices& services);
};
static_assert(SettingsPageType<ViewConfig>);

}  // namespace quorin::ui::pages
