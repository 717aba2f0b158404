/*
 * Works out where the parts of the Quick Bar page lie and which element is under the pointer.
 * lay_out places the header and the rows that fit, and hit() walks that layout from the outside
 * in: panel, header, filter line, then rows. The chip and button rectangles come from functions
 * the painter calls too, so a change here moves the drawing and the press area together.
 */
#include "ui/overlays/palette/pages/quick_bar/quick_bar_page_geometry.h"

#include <algorithm>
#include <cmath>

#include "ui/overlays/palette/pages/quick_bar/quick_bar.h"
#include "ui/overlays/palette/palette_hit.h"
#include "ui/overlays/palette/paint/palette_paint.h"
#include "ui/overlays/palette/subpage/subpage_frame.h"
#include "ui/overlays/palette/subpage/subpage_header_hit.h"
#include "ui/overlays/palette/subpage/subpage_rows.h"

namespace quorin::ui {

namespace {

using EK = ElementKind;

// The rows run under the filter line, which the page always shows.
EvenRows quick_bar_rows(const Rect& panel) { return {panel, QuickBarPage::kRowHeight, kSubpageFilterStrip}; }

// Gives the chip's place from the left of the array, or nothing when the point is on the row's
// label or between chips.
template <std::size_t N>
std::optional<std::size_t> chip_at(const std::array<Rect, N>& chips, float px, float py) {
  for (std::size_t i = 0; i < N; ++i) {
    if (point_in_rect(chips[i], px, py)) return i;
  }
  return std::nullopt;
}

template <std::size_t N>
SettingsElement chip_element(EK kind, const std::array<Rect, N>& chips, std::size_t row, float px, float py) {
  const std::optional<std::size_t> chip = chip_at(chips, px, py);
  if (!chip) return element(EK::Panel);
  // The chip's place travels in the element's a and the row in its index. A press on the third
  // chip carries a = 2, which press() stores as the setting's value.
  return element_a(kind, static_cast<std::uint8_t>(*chip), row);
}

SettingsElement quick_bar_row_hit(const QuickBarPage& page, const Rect& r, std::size_t row, float px, float py) {
  // The row number is not checked here; it has to come from a layout made for this same page.
  const QuickBarPageRow& q = page.rows[row];
  switch (q.kind) {
    case QuickBarPage::kShowAsRow: return chip_element(EK::QuickBarShowAs, quick_bar_layout_chips(page, r), row, px, py);
    case QuickBarPage::kLabelsRow:
      return chip_element(EK::QuickBarButtonLabels, quick_bar_label_chips(page, r), row, px, py);
    case QuickBarPage::kToolsScaleRow:
      return chip_element(EK::QuickBarToolsScale, quick_bar_scale_chips(page, r), row, px, py);
    case QuickBarPage::kFavoritesScaleRow:
      return chip_element(EK::QuickBarFavoritesScale, quick_bar_scale_chips(page, r), row, px, py);
    // A switch row answers over its whole area, not just on the switch.
    case QuickBarPage::kShowToolsRow: return element(EK::QuickBarShowTools, row);
    case QuickBarPage::kShowFavoritesRow: return element(EK::QuickBarShowFavorites, row);
    case QuickBarPage::kBarItemRow: {
      const QuickBarRowButtons b = quick_bar_row_buttons(r);
      if (point_in_rect(b.remove, px, py)) return element(EK::QuickBarItemRemove, row);
      // An arrow that cannot move its item is not hit, so it neither lights up nor takes a press;
      // the point then counts as plain panel.
      if (q.can_move_up && point_in_rect(b.up, px, py)) return element(EK::QuickBarItemUp, row);
      if (q.can_move_down && point_in_rect(b.down, px, py)) return element(EK::QuickBarItemDown, row);
      return element(EK::Panel);
    }
    case QuickBarPage::kAvailableRow:
      // The add button sits in the remove button's place, so both lists share one column at the
      // right.
      if (q.can_add && point_in_rect(quick_bar_row_buttons(r).remove, px, py)) {
        return element(EK::QuickBarItemAdd, row);
      }
      return element(EK::Panel);
    default: return element(EK::Panel);
  }
}

}  // namespace

Rect quick_bar_back_rect(const QuickBarPage& page, const Rect& panel) {
  return subpage_back_rect(panel, text::text_width(page.back));
}

Rect quick_bar_reset_rect(const QuickBarPage& page, const Rect& panel) {
  // The width is the label plus 14 px on either side. With a label of 100 in a panel 600 wide at x
  // 0, the button is 128 wide and runs from 420 to 548.
  const float w = text::text_width(page.reset) + 28;
  return Rect{panel.x + panel.width - 52 - w, panel.y + 8, w, 36};
}

std::size_t quick_bar_visible_rows(const QuickBarPage& page, const Rect& panel) {
  const std::size_t fit = even_rows_fit(quick_bar_rows(panel), page.rows.size());
  // With 40 rows, the first visible being 35 and room for 10, this gives 5. The inner min keeps
  // the unsigned subtraction from wrapping when the first row lies past the end; the result is
  // then 0.
  return std::min(fit, page.rows.size() - std::min(page.first_visible, page.rows.size()));
}

QuickBarRowButtons quick_bar_row_buttons(const Rect& row) {
  // A 22 px button in a 34 px row leaves 6 above and below. In a row 400 wide at x 0, remove
  // starts at 366, down at 334 and up at 308; the wider gap of 10 sets remove apart from the
  // arrows.
  const float y = row.y + 6;
  const Rect remove{row.x + row.width - 12 - 22, y, 22, 22};
  const Rect down{remove.x - 10 - 22, y, 22, 22};
  const Rect up{down.x - 4 - 22, y, 22, 22};
  return {up, down, remove};
}

std::array<Rect, 3> quick_bar_layout_chips(const QuickBarPage& page, const Rect& row) {
  // The rectangles depend on the shaped labels, so they are worked out again from the page on each
  // call. Their order must stay that of the stored layout values.
  return segment_rects_3(row, quick_bar_label_pointers(page.layout_chips));
}

std::array<Rect, 3> quick_bar_label_chips(const QuickBarPage& page, const Rect& row) {
  return segment_rects_3(row, quick_bar_label_pointers(page.label_chips));
}

std::array<Rect, 5> quick_bar_scale_chips(const QuickBarPage& page, const Rect& row) {
  // Chip i stands for entry i of kQuickBarScales, in the same order as the texts in scale_chips.
  return segment_rects_5(row, quick_bar_label_pointers(page.scale_chips));
}

}  // namespace quorin::ui

namespace quorin::ui::pages {

QuickBar::Layout QuickBar::lay_out(const State& page, const PageFrame& frame) {
  const Rect& panel = frame.panel;
  // Only the rows on show are placed, and each keeps its number on the page, which hit-testing and
  // painting use to find its content.
  return Layout{{panel, quick_bar_back_rect(page, panel), quick_bar_reset_rect(page, panel)},
                even_rows_shown(quick_bar_rows(panel), page.first_visible, page.rows.size(),
                                quick_bar_visible_rows(page, panel))};
}

SettingsElement QuickBar::hit(const State& page, const PaletteState& palette, const Layout& layout, float px,
                              float py) {
  const Rect& panel = layout.header.panel;
  // This test comes first, so everything below may take the point to be inside the panel.
  if (!point_in_rect(panel, px, py)) return element(EK::Outside);
  // With nothing matching the filter, "Reset buttons" takes no press.
  if (const auto header =
          reset_header_hit(layout.header, {EK::QuickBarBack, EK::QuickBarReset}, !page.no_match_found, px, py)) {
    return *header;
  }
  if (subpage_input_hit(palette, panel, px, py)) return element(EK::QueryField);
  for (const PlacedRow& row : layout.rows) {
    if (point_in_rect(row.rect, px, py)) return quick_bar_row_hit(page, row.rect, row.index, px, py);
  }
  // Points on no control, such as the margins around the rows, still count as the panel and not as
  // outside.
  return element(EK::Panel);
}

}  // namespace quorin::ui::pages
