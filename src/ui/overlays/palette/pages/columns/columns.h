#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "ui/overlays/palette/pages/columns/columns_page.h"
#include "ui/overlays/palette/pages/page_contract.h"
#include "ui/overlays/palette/catalogue/settings_tag.h"

namespace quorin::ui::pages {

// The List view columns page: which detail columns the two sets show and in
// which order, and whether the window uses the global sets or its own.
struct Columns {
  using State = ColumnsPage;
  // The header's buttons and the rows shown, each with its place.
  struct Layout {
    Rect panel;
    Rect back;
    Rect reset;
    struct Row {
      std::size_t index = 0;  // in the page's rows
      Rect rect;
    };
    std::vector<Row> rows;
  };

  static constexpr SettingsPage kId = SettingsPage::columns;
  static constexpr PageLook kLook{};
  static constexpr std::array<SettingsTag, 1> kCatalogueTags{SettingsTag::columns_page};

  SETTINGS_PAGE_MEMBERS;
  SETTINGS_PAGE_LIST_MEMBERS;

  // The scope chips: 0 "All windows" drops the window's own sets, 1 "This
  // window only" gives it a copy of the global ones; the panes take their
  // columns again and the page is rebuilt. False when the scope was in
  // effect.
  static bool choose_scope(PageServices& services, std::uint8_t segment);
  // A column row's switch and move buttons (-1 up, +1 down), on the sets
  // the window shows. False when nothing changed.
  static bool toggle_column(PageServices& services, std::size_t row);
  static bool move_column(PageServices& services, std::size_t row, int direction);
  // "Reset to default": both of the window's sets become their defaults; a
  // change is recorded, with its Undo only while the window uses the global
  // sets. True when something changed.
  static bool reset(PageServices& services);
};
static_assert(SettingsPageType<Columns>);

}  // namespace quorin::ui::pages
