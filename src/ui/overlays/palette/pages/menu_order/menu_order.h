#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "ui/overlays/palette/pages/menu_order/menu_order_geometry.h"
#include "ui/overlays/palette/pages/menu_order/menu_order_page.h"
#include "ui/overlays/palette/pages/page_contract.h"
#include "ui/overlays/palette/catalogue/settings_tag.h"

namespace quorin::ui::pages {

// The Context Menu Order page: the entries of the five customisable menus
// with their order (moved by buttons, Alt+arrows or dragging), hidden flags
// and keys, and the four menu switches.
struct MenuOrder {
  using State = MenuOrderPage;
  // The header's buttons, the rows shown (each with its place) and, while
  // an entry is dragged, the row it drops on.
  struct Layout {
    Rect panel;
    Rect back;
    Rect reset;
    struct Row {
      std::size_t index = 0;  // in the page's rows
      Rect rect;
    };
    std::vector<Row> rows;
    std::optional<std::size_t> drop;
  };

  static constexpr SettingsPage kId = SettingsPage::context_menu_order;
  static constexpr PageLook kLook{};
  static constexpr std::array<SettingsTag, 1> kCatalogueTags{SettingsTag::context_menu_order_page};

  // `open`: Opens with the query and the filter emptied, and starts reading the system items of the file and
  // background menus it does not list yet; a menu whose entries are still being read says so.
  // `step`: What was read joins its menu's saved order and the page shows it.
  // `release`: The primary button came up: a dragged entry drops where the pointer is.
  // `drag`: A pressed entry is dragged once the pointer has moved 4 px up or down (unless dragging is locked).
  // `key`: While a key is being typed for a row: Escape stops, Backspace or Delete clears the row's key, a typed
  // character becomes it. Otherwise Alt+Up and Alt+Down move the selected entry within its menu's shown entries, Up
  // and Down select the entry above or below, Escape closes the page with its filter emptied, other keys edit the
  // filter.
  // `relayout`: The texts shaped again; the selection and key capture stay.
  SETTINGS_PAGE_MEMBERS;
  SETTINGS_PAGE_LIST_MEMBERS;

  // "Reset Order": clears the order, hidden entries and keys of every menu
  // that has any, rebuilds the page and records the reset (with its Undo)
  // when something changed. True when something changed.
  static bool reset(PageServices& services);
  // Ends the page's key capture and stores `key` (none clears it) for the
  // captured row: an entry's key in its menu, the search box's in the file
  // and the background menu alike. False when the page is closed or was
  // not capturing.
  static bool store_captured_key(PaletteState& palette, std::optional<char32_t> key, text::FontContext& fonts);
  // Moves an entry row one place up (-1) or down (+1) among its menu's
  // shown entries and selects it where it went; false when it cannot move.
  static bool step_entry(PaletteState& palette, std::size_t row, int direction, text::FontContext& fonts);
  // The page built again with the filter line's text.
  static void rebuild(PaletteState& palette, text::FontContext& fonts);
};
static_assert(SettingsPageType<MenuOrder>);

}  // namespace quorin::ui::pages
