/*
 * Places the menu order page's controls and maps a pointer back to them. Layout and hit-testing
 * share the same rectangle functions, so what is pressed matches what was laid out. Rows have one
 * fixed height, which lets scrolling and drop targets be worked out by division from the content
 * top. Positions on screen count from first_visible, while the indices handed on in elements refer
 * to the page's full row list.
 */
#include "ui/overlays/palette/pages/menu_order/menu_order_geometry.h"

#include <algorithm>
#include <cmath>

#include "store/settings/settings_table.h"
#include "ui/overlays/palette/pages/key_pages/key_page_layout.h"
#include "ui/overlays/palette/pages/menu_order/menu_order.h"
#include "ui/overlays/palette/palette_geometry.h"
#include "ui/overlays/palette/palette_hit.h"
#include "ui/overlays/palette/subpage/subpage_frame.h"
#include "ui/overlays/palette/subpage/subpage_header_hit.h"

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
  // With menu keys switched off the chip is not a target, and a press there falls through to the
  // row itself.
  if (store::menu_accel() && point_in_rect(parts.chip, px, py)) return element(EK::MenuOrderAccelKey, index);
  // The up button of a menu's first entry, like the down button of its last, reports the bare
  // panel. A press on it therefore neither moves the entry nor selects it or begins a drag.
  if (point_in_rect(parts.up, px, py)) {
    return row.position == 0 ? element(EK::Panel) : element(EK::MenuOrderMoveUp, index);
  }
  if (point_in_rect(parts.down, px, py)) {
    return row.position + 1 >= row.count ? element(EK::Panel) : element(EK::MenuOrderMoveDown, index);
  }
  return element(EK::MenuOrderRow, index);
}

// Entries have several targets inside one row, whereas a switch row is a single target over its
// whole width. The upper-case, case and search key rows answer only while menu keys are on.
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
  // Only whole rows count: 350 px of room gives 350 / 34 = 10.29, so 10 rows. The test for no room
  // also keeps a negative float from being cast to an unsigned type.
  const float room = panel.height - kPaletteHeaderHeight - kFilterExtra - 16;
  return room <= 0 ? 0 : static_cast<std::size_t>(std::floor(room / kOrderRow));
}

// Here n counts from the top of the visible list, so callers subtract first_visible from a page
// row before asking for its rectangle.
Rect menu_order_row_rect(std::size_t n, const Rect& panel) {
  return Rect{panel.x + 8, input_page_content_top(panel.y) + kOrderRow * static_cast<float>(n),
              std::max(panel.width - 16, 0.0F), kOrderRow};
}

MenuEntryParts menu_entry_parts(const MenuOrderPage& page, const Rect& row) {
  MenuEntryParts p;
  // Each control is placed from the one to its right, so moving the toggle shifts them all. For a
  // row at 0,0 that is 400 wide and 34 high, with a 30 px chip, the left edges are toggle 354,
  // down 322, up 296 and chip 262.
  const float middle = row.y + row.height / 2;
  p.toggle = Rect{row.x + row.width - 12 - 34, middle - 9, 34, 18};
  p.down = Rect{p.toggle.x - 10 - 22, middle - 11, 22, 22};
  p.up = Rect{p.down.x - 4 - 22, middle - 11, 22, 22};
  p.chip = Rect{p.up.x - 4 - page.chip_width, middle - 11, page.chip_width, 22};
  return p;
}

Rect menu_option_toggle(const Rect& row) { return Rect{row.x + row.width - 14 - 34, row.y + 8, 34, 18}; }

std::pair<std::size_t, std::size_t> menu_order_group_rows(const MenuOrderPage& page, std::size_t row) {
  std::size_t first = row;
  std::size_t last = row;
  // The walk goes outwards from the row and stops at the first row that is no entry or belongs to
  // another menu, so a group must be contiguous in page.rows.
  const auto same = [&](std::size_t i) { return page.rows[i].is_entry() && page.rows[i].menu == page.rows[row].menu; };
  while (first > 0 && same(first - 1)) --first;
  while (last + 1 < page.rows.size() && same(last + 1)) ++last;
  return {first, last};
}

std::size_t menu_order_drop_row(const MenuOrderPage& page, const Rect& panel, float pointer_y) {
  const std::size_t dragged = page.drag ? page.drag->row : 0;
  // An empty page or a stale drag row is handed back unchanged, so callers must check the result
  // against the row count.
  if (dragged >= page.rows.size()) return dragged;
  const float top = input_page_content_top(panel.y);
  // Rounding down matters above the list: 10 px over the top gives -1, not 0, so with
  // first_visible 5 the target is row 4.
  const float shown = std::floor((pointer_y - top) / kOrderRow);
  const float at = static_cast<float>(page.first_visible) + shown;
  const auto [first, last] = menu_order_group_rows(page, dragged);
  // The clamp is done in floats because the position can be negative, and it must come before the
  // cast to an unsigned index.
  return static_cast<std::size_t>(std::clamp(at, static_cast<float>(first), static_cast<float>(last)));
}

}  // namespace quorin::ui

namespace quorin::ui::pages {

MenuOrder::Layout MenuOrder::lay_out(const State& page, const PageFrame& frame) {
  const Rect& panel = frame.panel;
  Layout layout{panel, menu_order_back_rect(page, panel), menu_order_reset_rect(page, panel), {}, {}};
  const std::size_t visible = menu_order_visible_rows(panel);
  for (std::size_t n = 0; n < visible && page.first_visible + n < page.rows.size(); ++n) {
    layout.rows.push_back({page.first_visible + n, menu_order_row_rect(n, panel)});
  }
  // A drop row exists only once the press has become a real drag; a press that has not moved far
  // enough shows none.
  if (page.drag && page.drag->dragging && page.drag->row < page.rows.size()) {
    layout.drop = menu_order_drop_row(page, panel, page.drag->pointer_y);
  }
  return layout;
}

SettingsElement MenuOrder::hit(const State& page, const PaletteState& palette, const Layout& layout, float px,
                               float py) {
  const Rect& panel = layout.panel;
  if (!point_in_rect(panel, px, py)) return element(EK::Outside);
  // The header is settled before the input and the rows, and its close zone takes precedence over
  // the two buttons.
  if (in_subpage_header(panel, py)) {
    if (in_subpage_close_zone(panel, px, py)) return element(EK::Close);
    if (point_in_rect(layout.back, px, py)) return element(EK::MenuOrderBack);
    if (point_in_rect(layout.reset, px, py)) return element(EK::MenuOrderReset);
    return element(EK::Panel);
  }
  if (subpage_input_hit(palette, panel, px, py)) return element(EK::QueryField);
  for (const Layout::Row& row : layout.rows) {
    if (point_in_rect(row.rect, px, py)) return row_hit(page, row.rect, row.index, px, py);
  }
  return element(EK::Panel);
}

std::optional<ShownList> MenuOrder::list(const State& page, const PageFrame& frame) {
  return ShownList{page.rows.size(), menu_order_visible_rows(frame.panel), page.first_visible};
}

void MenuOrder::wheel(State& page, const PageFrame&, std::size_t first) {
  // The offset is held to the last row here, which also covers an empty list; the tighter limit
  // that keeps the view full comes from max_first.
  page.first_visible = page.rows.empty() ? 0 : std::min(first, page.rows.size() - 1);
}

std::size_t MenuOrder::max_first(const State& page, const PageFrame& frame) {
  const std::size_t shown = menu_order_visible_rows(frame.panel);
  // With 20 rows and room for 12 the furthest offset is 8; a list that fits does not scroll, and
  // the test avoids unsigned wrap-around.
  return page.rows.size() > shown ? page.rows.size() - shown : 0;
}

}  // namespace quorin::ui::pages
