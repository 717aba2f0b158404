/*
 * Lays out the Quick Bar page and finds the element under the pointer. Row rectangles start below
 * the sub-page header and count from the page's `first_visible`, which is also what scrolling
 * changes. A hit goes from the panel to the header, the input field and then the visible rows,
 * where the row's kind decides which chips or buttons are tried. Chip, back and reset rectangles
 * depend on the widths of the page's shaped labels, so those must be up to date before any of this
 * is called.
 */
#include "ui/overlays/palette/quick_bar_page_geometry.h"

#include <algorithm>
#include <cmath>

#include "ui/overlays/palette/palette_hit.h"
#include "ui/overlays/palette/palette_paint.h"
#include "ui/overlays/palette/subpage_frame.h"
#include "ui/overlays/palette/subpage_header_hit.h"

namespace quorin::ui {

namespace {

using EK = ElementKind;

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
  // A point in the row but between the chips counts as plain panel, so it changes nothing.
  if (!chip) return element(EK::Panel);
  // The element carries the chip's position, so the order of the chips is the order of the
  // choices.
  return element_a(kind, static_cast<std::uint8_t>(*chip), row);
}

// `row` is the index into all of the page's rows, not the place on screen; it goes into the
// returned element.
SettingsElement quick_bar_row_hit(const QuickBarPage& page, const Rect& r, std::size_t row, float px, float py) {
  const QuickBarPageRow& q = page.rows[row];
  switch (q.kind) {
    case QuickBarPage::kShowAsRow: return chip_element(EK::QuickBarShowAs, quick_bar_layout_chips(page, r), row, px, py);
    case QuickBarPage::kLabelsRow:
      return chip_element(EK::QuickBarButtonLabels, quick_bar_label_chips(page, r), row, px, py);
    case QuickBarPage::kToolsScaleRow:
      return chip_element(EK::QuickBarToolsScale, quick_bar_scale_chips(page, r), row, px, py);
    case QuickBarPage::kFavoritesScaleRow:
      return chip_element(EK::QuickBarFavoritesScale, quick_bar_scale_chips(page, r), row, px, py);
    // The two show rows have no chips: the whole row is the target.
    case QuickBarPage::kShowToolsRow: return element(EK::QuickBarShowTools, row);
    case QuickBarPage::kShowFavoritesRow: return element(EK::QuickBarShowFavorites, row);
    case QuickBarPage::kBarItemRow: {
      const QuickBarRowButtons b = quick_bar_row_buttons(r);
      if (point_in_rect(b.remove, px, py)) return element(EK::QuickBarItemRemove, row);
      // A button that can't move its item is passed over, and the point falls through to the
      // panel.
      if (q.can_move_up && point_in_rect(b.up, px, py)) return element(EK::QuickBarItemUp, row);
      if (q.can_move_down && point_in_rect(b.down, px, py)) return element(EK::QuickBarItemDown, row);
      return element(EK::Panel);
    }
    case QuickBarPage::kAvailableRow:
      // The add button sits in the remove button's place, so both kinds of row share one button
      // layout.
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
  // The button is its label plus 28 px and ends 52 px before the panel's right edge. In a panel at
  // x 100, 600 wide, a 92 px label gives a width of 120 and an x of 528.
  const float w = text::text_width(page.reset) + 28;
  return Rect{panel.x + panel.width - 52 - w, panel.y + 8, w, 36};
}

std::size_t quick_bar_visible_rows(const PaletteState& state, const Rect& panel) {
  if (!state.page<QuickBarPage>()) return 0;
  const float room = panel.height - 52 - subpage_header_extra(state) - 16;
  // A panel lower than its header gives a negative room; it is raised to 0 before the cast, which
  // is undefined for negative values. Partly fitting rows don't count.
  const auto fit = static_cast<std::size_t>(std::max(std::floor(room / QuickBarPage::kRowHeight), 0.0F));
  const QuickBarPage& page = *state.page<QuickBarPage>();
  // The inner min stops the subtraction from wrapping when the scroll position is past the end.
  // With 10 rows, scrolled to 7 and room for 6, the answer is 3.
  return std::min(fit, page.rows.size() - std::min(page.first_visible, page.rows.size()));
}

std::optional<Rect> quick_bar_row_rect(const PaletteState& state, std::size_t i, const Rect& panel) {
  if (!state.page<QuickBarPage>()) return std::nullopt;
  const QuickBarPage& page = *state.page<QuickBarPage>();
  // `i` counts from the first visible row. Only the end of the rows is checked here, not the
  // panel's height, so callers limit `i` with `quick_bar_visible_rows`.
  if (page.first_visible + i >= page.rows.size()) return std::nullopt;
  const float top = subpage_content_top(state, panel.y) + QuickBarPage::kRowHeight * static_cast<float>(i);
  return Rect{panel.x + 8, top, panel.width - 16, QuickBarPage::kRowHeight};
}

QuickBarRowButtons quick_bar_row_buttons(const Rect& row) {
  const float y = row.y + 6;
  // Laid out from the right: in a row at x 0, 400 wide, remove is at 366, down at 334 and up at
  // 308. The gap beside remove is 10 px, against 4 between the arrows.
  const Rect remove{row.x + row.width - 12 - 22, y, 22, 22};
  const Rect down{remove.x - 10 - 22, y, 22, 22};
  const Rect up{down.x - 4 - 22, y, 22, 22};
  return {up, down, remove};
}

std::array<Rect, 3> quick_bar_layout_chips(const QuickBarPage& page, const Rect& row) {
  return segment_rects_3(row, quick_bar_label_pointers(page.layout_chips));
}

std::array<Rect, 3> quick_bar_label_chips(const QuickBarPage& page, const Rect& row) {
  return segment_rects_3(row, quick_bar_label_pointers(page.label_chips));
}

std::array<Rect, 5> quick_bar_scale_chips(const QuickBarPage& page, const Rect& row) {
  // Both scale rows use this one set of labels, so their chips differ only by the row passed in.
  return segment_rects_5(row, quick_bar_label_pointers(page.scale_chips));
}

SettingsElement quick_bar_hit_test(const PaletteState& state, const Rect& panel, std::uint32_t, std::uint32_t, float px,
                                   float py) {
  // Call this only while the Quick Bar page is open, as its slot is read at once.
  const QuickBarPage& page = *state.page<QuickBarPage>();
  if (!point_in_rect(panel, px, py)) return element(EK::Outside);
  // A point in the header is settled here and never reaches the rows. Close is tried first, so it
  // wins where zones overlap.
  if (in_subpage_header(panel, py)) {
    if (in_subpage_close_zone(panel, px, py)) return element(EK::Close);
    if (point_in_rect(quick_bar_back_rect(page, panel), px, py)) return element(EK::QuickBarBack);
    // The reset button takes no hits while the page reports that nothing matched.
    if (!page.no_match_found && point_in_rect(quick_bar_reset_rect(page, panel), px, py)) {
      return element(EK::QuickBarReset);
    }
    return element(EK::Panel);
  }
  if (subpage_input_hit(state, panel, px, py)) return element(EK::QueryField);
  const std::size_t visible = quick_bar_visible_rows(state, panel);
  for (std::size_t n = 0; n < visible; ++n) {
    const std::optional<Rect> r = quick_bar_row_rect(state, n, panel);
    if (!r) break;
    // The place on screen becomes an index into all rows by adding the scroll position.
    if (point_in_rect(*r, px, py)) return quick_bar_row_hit(page, *r, page.first_visible + n, px, py);
  }
  return element(EK::Panel);
}

std::optional<ShownList> quick_bar_list_info(const PaletteState& state, const Rect& panel, std::uint32_t,
                                             std::uint32_t) {
  if (!state.page<QuickBarPage>()) return std::nullopt;
  const QuickBarPage& page = *state.page<QuickBarPage>();
  return ShownList{page.rows.size(), quick_bar_visible_rows(state, panel), page.first_visible};
}

void set_quick_bar_scroll(PaletteState& state, std::size_t first) {
  if (!state.page<QuickBarPage>()) return;
  QuickBarPage& page = *state.page<QuickBarPage>();
  // The limit is the last row, not the last full page: with 10 rows, asking for 50 gives 9 and
  // leaves one row showing. The empty case is separate because the size less 1 would wrap.
  page.first_visible = page.rows.empty() ? 0 : std::min(first, page.rows.size() - 1);
}

}  // namespace quorin::ui
