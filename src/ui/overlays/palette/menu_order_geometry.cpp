/*
 * Works out where the parts of the menu order page lie and which of them a point hits. The hit
 * test narrows down from the panel to the header, the filter field and the visible rows, and then
 * to the controls inside a row. It takes its areas from the rect functions defined here, so
 * changing one of those moves the hit area too. During a drag, menu_order_drop_row turns the
 * pointer's height into a target row within the entry's own menu.
 */
#include "ui/overlays/palette/menu_order_geometry.h"

#include <algorithm>
#include <cmath>

#include "store/settings/settings_table.h"
#include "ui/overlays/palette/key_page_layout.h"
#include "ui/overlays/palette/palette_hit.h"
#include "ui/overlays/palette/palette_page_hooks.h"
#include "ui/overlays/palette/row_page_hooks.h"
#include "ui/overlays/palette/subpage_frame.h"
#include "ui/overlays/palette/subpage_header_hit.h"

namespace quorin::ui {

namespace {

using EK = ElementKind;
using OrderRow = MenuOrderRow;

constexpr float kOrderRow = MenuOrderPage::kRowHeight;
constexpr float kFilterExtra = 38;

SettingsElement entry_hit(const MenuOrderPage& page, const OrderRow& row, const Rect& r, std::size_t index, float px,
                          float py) {
  const MenuEntryParts parts = menu_entry_parts(page, r);
  if (point_in_rect(parts.toggle, px, py)) return element(EK::MenuOrderItemToggle, index);
  // With accelerators off the chip is no target, and a point on it counts as a hit on the row.
  if (store::menu_accel() && point_in_rect(parts.chip, px, py)) return element(EK::MenuOrderAccelKey, index);
  if (point_in_rect(parts.up, px, py)) {
    // An arrow that cannot move its entry answers Panel instead of falling through to the row hit
    // at the end. In a menu of 3 entries, position 0 has no move up and position 2 no move down.
    return row.position == 0 ? element(EK::Panel) : element(EK::MenuOrderMoveUp, index);
  }
  if (point_in_rect(parts.down, px, py)) {
    return row.position + 1 >= row.count ? element(EK::Panel) : element(EK::MenuOrderMoveDown, index);
  }
  return element(EK::MenuOrderRow, index);
}

SettingsElement row_hit(const MenuOrderPage& page, const Rect& r, std::size_t index, float px, float py) {
  const OrderRow& row = page.rows[index];
  if (row.is_entry()) return entry_hit(page, row, r, index, px, py);
  const bool accel = store::menu_accel();
  switch (row.kind) {
    case OrderRow::kDragLock: return element(EK::MenuOrderDragLock, index);
    case OrderRow::kAccel: return element(EK::MenuOrderAccel, index);
    case OrderRow::kAccelUpper: return accel ? element(EK::MenuOrderAccelUpper, index) : element(EK::Panel);
    case OrderRow::kAccelCase: return accel ? element(EK::MenuOrderAccelCase, index) : element(EK::Panel);
    case OrderRow::kSearchKey:
      if (accel && point_in_rect(menu_entry_parts(page, r).chip, px, py)) return element(EK::MenuOrderAccelKey, index);
      return element(EK::Panel);
    default: return element(EK::Panel);
  }
}

}  // namespace

Rect menu_order_back_rect(const MenuOrderPage& page, const Rect& panel) {
  return subpage_back_rect(panel, text::text_width(page.back));
}

Rect menu_order_reset_rect(const MenuOrderPage& page, const Rect& panel) { return key_page_reset_rect(page.reset, panel); }

std::size_t menu_order_visible_rows(const Rect& panel) {
  // Only whole rows count, so room for 3.9 rows gives 3. Negative room has to be caught first,
  // because converting a negative float to size_t is undefined.
  const float room = panel.height - kPaletteHeaderHeight - kFilterExtra - 16;
  return room <= 0 ? 0 : static_cast<std::size_t>(std::floor(room / kOrderRow));
}

// Here n counts from the first row shown, not from the start of page.rows; the hit test adds
// first_visible to get the index.
Rect menu_order_row_rect(const PaletteState& state, std::size_t n, const Rect& panel) {
  return Rect{panel.x + 8, subpage_content_top(state, panel.y) + kOrderRow * static_cast<float>(n),
              std::max(panel.width - 16, 0.0F), kOrderRow};
}

// Places the controls from the right edge leftwards, each measured from the one before. In a row
// at x 0 that is 400 wide, the toggle starts at 354, down at 322 and up at 296, and the chip ends
// at 292.
MenuEntryParts menu_entry_parts(const MenuOrderPage& page, const Rect& row) {
  MenuEntryParts p;
  const float middle = row.y + row.height / 2;
  p.toggle = Rect{row.x + row.width - 12 - 34, middle - 9, 34, 18};
  p.down = Rect{p.toggle.x - 10 - 22, middle - 11, 22, 22};
  p.up = Rect{p.down.x - 4 - 22, middle - 11, 22, 22};
  p.chip = Rect{p.up.x - 4 - page.chip_width, middle - 11, page.chip_width, 22};
  return p;
}

Rect menu_option_toggle(const Rect& row) { return Rect{row.x + row.width - 14 - 34, row.y + 8, 34, 18}; }

// Grows from the given row in both directions until it meets a row that is no entry or belongs to
// another menu. Both ends are inclusive: if one menu's entries are rows 4 to 7, row 5 gives 4 and
// 7.
std::pair<std::size_t, std::size_t> menu_order_group_rows(const MenuOrderPage& page, std::size_t row) {
  std::size_t first = row;
  std::size_t last = row;
  const auto same = [&](std::size_t i) { return page.rows[i].is_entry() && page.rows[i].menu == page.rows[row].menu; };
  while (first > 0 && same(first - 1)) --first;
  while (last + 1 < page.rows.size() && same(last + 1)) ++last;
  return {first, last};
}

std::size_t menu_order_drop_row(const PaletteState& state, const Rect& panel, float pointer_y) {
  const MenuOrderPage& page = *state.page<MenuOrderPage>();
  const std::size_t dragged = page.drag ? page.drag->row : 0;
  if (dragged >= page.rows.size()) return dragged;
  const float top = subpage_content_top(state, panel.y);
  const float shown = std::floor((pointer_y - top) / kOrderRow);
  const float at = static_cast<float>(page.first_visible) + shown;
  const auto [first, last] = menu_order_group_rows(page, dragged);
  // Clamped while still a float, because a pointer above the list can give a negative row. With
  // first_visible 3 and a group of 4 to 7, a pointer 2.4 rows below the top gives 5, and one half
  // a row above it gives 2, raised to 4.
  return static_cast<std::size_t>(std::clamp(at, static_cast<float>(first), static_cast<float>(last)));
}

std::size_t menu_order_page_visible_rows(const MenuOrderPage&, const Rect& panel) {
  return menu_order_visible_rows(panel);
}

SettingsElement menu_order_hit_test(const PaletteState& state, const Rect& panel, std::uint32_t, std::uint32_t,
                                    float px, float py) {
  const MenuOrderPage& page = *state.page<MenuOrderPage>();
  if (!point_in_rect(panel, px, py)) return element(EK::Outside);
  if (in_subpage_header(panel, py)) {
    if (in_subpage_close_zone(panel, px, py)) return element(EK::Close);
    if (point_in_rect(menu_order_back_rect(page, panel), px, py)) return element(EK::MenuOrderBack);
    if (point_in_rect(menu_order_reset_rect(page, panel), px, py)) return element(EK::MenuOrderReset);
    return element(EK::Panel);
  }
  if (subpage_input_hit(state, panel, px, py)) return element(EK::QueryField);
  const std::size_t visible = menu_order_visible_rows(panel);
  for (std::size_t n = 0; n < visible && page.first_visible + n < page.rows.size(); ++n) {
    const Rect r = menu_order_row_rect(state, n, panel);
    if (point_in_rect(r, px, py)) return row_hit(page, r, page.first_visible + n, px, py);
  }
  return element(EK::Panel);
}

void register_menu_order_page_hooks() {
  register_settings_page(SettingsPage::context_menu_order,
                         row_page_hooks<MenuOrderPage, menu_order_page_visible_rows>(
                             menu_order_hit_test));
}

}  // namespace quorin::ui
