#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "ui/overlays/palette/pages/page_contract.h"
#include "ui/overlays/palette/pages/plugins/plugins_page.h"
#include "ui/overlays/palette/popovers/popup_placement.h"
#include "ui/overlays/palette/catalogue/settings_tag.h"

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
  static constexpr std::array<SettingsTag, 1> kCatalogueTags{SettingsTag::preview_plugins_page};

  SETTINGS_PAGE_MEMBERS;
  SETTINGS_PAGE_LIST_MEMBERS;

  // Moves the open action menu's highlight by n, wrapping over its four
  // entries; false when no menu is open.
  static bool move_menu_highlight(PageServices& services, std::int64_t n);
  // Runs an action-menu entry on the row the menu was open on (0 Enable, 1
  // Disable, 2 Open file location, 3 Uninstall); the menu closes first.
  static void run_menu_action(PageServices& services, std::size_t position);
};
static_assert(SettingsPageType<PreviewPlugins>);

}  // namespace quorin::ui::pages
