/*
 * Places the parts of the List view columns page inside the palette panel and turns a pointer
 * position back into the element under it. lay_out computes the header buttons and the rows now on
 * screen from the page state, and hit walks that same layout, so what is drawn and what is clicked
 * agree. Rows are uniform in height and identified by their index in page.rows, not by their place
 * on screen. The scroll position lives in page.first_visible; list reports it and wheel changes
 * it.
 */
#include "ui/overlays/palette/pages/columns/columns_geometry.h"

#include <algorithm>
#include <cmath>

#include "ui/overlays/palette/pages/key_pages/key_page_layout.h"
#include "ui/overlays/palette/palette_geometry.h"
#include "ui/overlays/palette/palette_hit.h"
#include "ui/overlays/palette/pages/columns/columns.h"
#include "ui/overlays/palette/subpage/right_aligned_chips.h"
#include "ui/overlays/palette/subpage/subpage_header_hit.h"

namespace quorin::ui {

namespace {

using EK = ElementKind;

constexpr float kColumnsRow = ColumnsPage::kRowHeight;

// A control that is not allowed for the row answers as plain Panel, so a click on it changes
// nothing.
SettingsElement column_row_hit(const ColumnsRow& row, const Rect& r, std::size_t index, float px, float py) {
  const ColumnRowParts parts = column_row_parts(r);
  if (row.can_hide && point_in_rect(parts.toggle, px, py)) return element(EK::ColumnsToggle, index);
  if (row.can_move_up && point_in_rect(parts.up, px, py)) return element(EK::ColumnsMoveUp, index);
  if (row.can_move_down && point_in_rect(parts.down, px, py)) return element(EK::ColumnsMoveDown, index);
  return element(EK::Panel);
}

}  // namespace

Rect columns_back_rect(const ColumnsPage& page, const Rect& panel) {
  return subpage_back_rect(panel, text::text_width(page.back));
}

Rect columns_reset_rect(const ColumnsPage& page, const Rect& panel) { return key_page_reset_rect(page.reset, panel); }

// Counts whole rows only: a room of 200 px over 34 px rows gives 5.88, floored to 5. The room test
// comes first because a negative quotient must not be cast to an unsigned type.
std::size_t columns_visible_rows(const ColumnsPage& page, const Rect& panel) {
  const float room = panel.height - kPaletteHeaderHeight - 16;
  if (room <= 0) return 0;
  return std::min(page.rows.size(), static_cast<std::size_t>(std::floor(room / kColumnsRow)));
}

Rect columns_row_rect(std::size_t n, const Rect& panel) {
  return Rect{panel.x + 8, panel.y + kPaletteListTop + kColumnsRow * static_cast<float>(n),
              std::max(panel.width - 16, 0.0F), kColumnsRow};
}

std::array<Rect, 2> columns_scope_rects(const ColumnsPage& page, const Rect& row) {
  const std::vector<Rect> chips = right_aligned_chips(page.scope_chips, row);
  return {chips[0], chips[1]};
}

// Works leftwards from the right edge. For a row at x 8 and 400 wide the switch starts at 362, the
// down box at 330 and the up box at 304.
ColumnRowParts column_row_parts(const Rect& row) {
  ColumnRowParts p;
  p.toggle = Rect{row.x + row.width - 12 - 34, row.y + 8, 34, 18};
  const float y = row.y + (row.height - 22) / 2;
  p.down = Rect{p.toggle.x - 10 - 22, y, 22, 22};
  p.up = Rect{p.down.x - 4 - 22, y, 22, 22};
  return p;
}

}  // namespace quorin::ui

namespace quorin::ui::pages {

Columns::Layout Columns::lay_out(const State& page, const PageFrame& frame) {
  const Rect& panel = frame.panel;
  Layout layout{panel, columns_back_rect(page, panel), columns_reset_rect(page, panel), {}};
  const std::size_t visible = columns_visible_rows(page, panel);
  // The second test matters because wheel lets first_visible go up to the last row: with 17 rows
  // and first_visible 16, one row is placed however many would fit.
  for (std::size_t n = 0; n < visible && page.first_visible + n < page.rows.size(); ++n) {
    layout.rows.push_back({page.first_visible + n, columns_row_rect(n, panel)});
  }
  return layout;
}

SettingsElement Columns::hit(const State& page, const PaletteState&, const Layout& layout, float px, float py) {
  const Rect& panel = layout.panel;
  if (!point_in_rect(panel, px, py)) return element(EK::Outside);
  // The header is settled before the rows, so a point in it can never reach a row.
  if (in_subpage_header(panel, py)) {
    if (in_subpage_close_zone(panel, px, py)) return element(EK::Close);
    if (point_in_rect(layout.back, px, py)) return element(EK::ColumnsBack);
    if (point_in_rect(layout.reset, px, py)) return element(EK::ColumnsReset);
    return element(EK::Panel);
  }
  for (const Layout::Row& place : layout.rows) {
    if (!point_in_rect(place.rect, px, py)) continue;
    // The layout's index is used unchecked, so the layout must come from the page as it is now,
    // not from before a rebuild.
    const ColumnsRow& row = page.rows[place.index];
    if (row.kind == ColumnsRow::kScope) {
      const auto chips = columns_scope_rects(page, place.rect);
      for (std::uint8_t i = 0; i < chips.size(); ++i) {
        if (point_in_rect(chips[i], px, py)) return element(EK::ColumnsScope, i);
      }
      return element(EK::Panel);
    }
    if (row.kind == ColumnsRow::kColumn) return column_row_hit(row, place.rect, place.index, px, py);
    return element(EK::Panel);
  }
  return element(EK::Panel);
}

std::optional<ShownList> Columns::list(const State& page, const PageFrame& frame) {
  return ShownList{page.rows.size(), columns_visible_rows(page, frame.panel), page.first_visible};
}

void Columns::wheel(State& page, const PageFrame&, std::size_t first) {
  page.first_visible = page.rows.empty() ? 0 : std::min(first, page.rows.size() - 1);
}

// The furthest scroll that still fills the page: 17 rows with 5 shown give 12. The comparison
// keeps the unsigned subtraction from wrapping when all rows fit.
std::size_t Columns::max_first(const State& page, const PageFrame& frame) {
  const std::size_t shown = columns_visible_rows(page, frame.panel);
  return page.rows.size() > shown ? page.rows.size() - shown : 0;
}

}  // namespace quorin::ui::pages
