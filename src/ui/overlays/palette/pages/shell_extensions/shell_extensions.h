#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "ui/overlays/palette/pages/page_contract.h"
#include "ui/overlays/palette/pages/shell_extensions/shell_ext_page.h"
#include "ui/overlays/palette/popovers/popup_placement.h"
#include "ui/overlays/palette/subpage/subpage_rows.h"
#include "ui/overlays/palette/catalogue/settings_tag.h"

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
  static constexpr std::array<SettingsTag, 0> kCatalogueTags{};

  SETTINGS_PAGE_MEMBERS;
  SETTINGS_PAGE_LIST_MEMBERS;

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
