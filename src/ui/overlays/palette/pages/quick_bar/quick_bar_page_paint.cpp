/*
 * Paints the Quick Bar page from its built rows, the layout and the palette's hover state,
 * changing none of them. paint() draws the header and then hands each placed row to
 * draw_quick_bar_row, which picks a painter by the row's kind. The values shown are those in the
 * page's copy of the settings, so a change appears once the page has been built again. Rectangles
 * of chips and buttons come from the shared geometry, which hit-testing uses as well.
 */
#include "ui/overlays/palette/pages/quick_bar/quick_bar.h"

#include <algorithm>

#include "ui/overlays/palette/paint/icon_button.h"
#include "ui/overlays/palette/pages/quick_bar/quick_bar_page_geometry.h"
#include "ui/overlays/palette/paint/palette_paint.h"

namespace quorin::ui {

namespace {

using EK = ElementKind;

// The hovered element's a is read as a chip only after kind and row match, as its meaning depends
// on the kind.
std::optional<std::size_t> hovered_chip(const PaletteState& s, EK kind, std::size_t row) {
  if (!palette_hovered(s, kind, row)) return std::nullopt;
  return s.hovered.a;
}

void draw_scale_row(const PaletteState& s, const PalettePainter& p, const QuickBarPage& page, const Rect& r,
                    std::size_t row, const text::TextLayout& label, EK kind, std::uint8_t step) {
  p.text(label, p.colors.text, r.x + 14, r.y + 0.64F * r.height);
  const std::array<Rect, 5> chips = quick_bar_scale_chips(page, r);
  // A stored step beyond the five chips is shown as chip 2, the middle one; the setting itself is
  // left alone.
  const std::size_t current = step < chips.size() ? step : 2;
  const std::optional<std::size_t> over = hovered_chip(s, kind, row);
  for (std::size_t i = 0; i < chips.size(); ++i) {
    // The current chip is tested first, so it keeps its selected fill under the pointer. An empty
    // over equals no chip number.
    if (i == current) {
      p.draw_button(chips[i], page.scale_chips[i], p.colors.selected_fill, p.colors.text);
    } else if (over == i) {
      p.draw_button(chips[i], page.scale_chips[i], p.colors.hover_fill, p.colors.control_text);
    } else {
      p.draw_button(chips[i], page.scale_chips[i], std::nullopt, p.colors.control_text);
    }
  }
}

void draw_switch_row(const PaletteState& s, const PalettePainter& p, const Rect& r, const text::TextLayout& label,
                     EK kind, std::size_t row, bool on) {
  const bool over = palette_hovered(s, kind, row);
  // The highlight is inset 2 px at top and bottom: 30 of the row's 34 px.
  if (over) p.fill({r.x, r.y + 2, r.width, 30}, p.colors.hover_fill, 6);
  p.text(label, p.colors.text, r.x + 14, r.y + 0.64F * r.height);
  // The switch is 34 by 18 and ends 12 px before the row's right edge; 8 px above and below centre
  // it in the 34 px row. Its last value is given as fully on or fully off, with nothing between.
  p.draw_toggle_switch({r.x + r.width - 12 - 34, r.y + 8, 34, 18}, over, on ? 1.0F : 0.0F);
}

void draw_bar_item_row(const PaletteState& s, const PalettePainter& p, const QuickBarPageRow& q, const Rect& r,
                       std::size_t row) {
  const bool up = palette_hovered(s, EK::QuickBarItemUp, row);
  const bool down = palette_hovered(s, EK::QuickBarItemDown, row);
  const bool remove = palette_hovered(s, EK::QuickBarItemRemove, row);
  // The row lights up only with the pointer on one of its buttons, since hit-testing reports the
  // rest of the row as plain panel.
  if (up || down || remove) p.fill({r.x, r.y + 2, r.width, r.height - 4}, p.colors.hover_fill, 6);
  const QuickBarRowButtons b = quick_bar_row_buttons(r);
  // The arrows are drawn even when the item cannot move that way, so the buttons keep their places
  // from row to row.
  draw_icon_button(p, b.up, VectorIcon::ArrowUp, q.can_move_up, up);
  draw_icon_button(p, b.down, VectorIcon::ArrowDown, q.can_move_down, down);
  draw_icon_button(p, b.remove, VectorIcon::Cross, true, remove);
  // The label ends 10 px before the up arrow. In a row 400 wide at x 0 the arrow starts at 308,
  // leaving 308 - 10 - 26 = 272 px.
  p.text_truncated(q.label, p.colors.text, r.x + 26, std::max(b.up.x - 10 - (r.x + 26), 0.0F), r.y + 0.64F * r.height);
}

void draw_available_row(const PaletteState& s, const PalettePainter& p, const QuickBarPageRow& q, const Rect& r,
                        std::size_t row) {
  const bool over = palette_hovered(s, EK::QuickBarItemAdd, row);
  if (over) p.fill({r.x, r.y + 2, r.width, r.height - 4}, p.colors.hover_fill, 6);
  // An available row has a single button, which takes the rectangle of the bar rows' remove
  // button.
  const Rect add = quick_bar_row_buttons(r).remove;
  draw_icon_button(p, add, VectorIcon::Plus, q.can_add, over);
  // The label is muted when the item cannot be added, which is the case for an action or command
  // already on the bar.
  p.text_truncated(q.label, q.can_add ? p.colors.text : p.colors.text_muted, r.x + 26,
                   std::max(add.x - 10 - (r.x + 26), 0.0F), r.y + 0.64F * r.height);
}

void draw_quick_bar_row(const PaletteState& s, const PalettePainter& p, const QuickBarPage& page, const Rect& r,
                        std::size_t row) {
  // The row number is used unchecked, so page and layout must belong together: a layout from
  // before a rebuild could point past the rows.
  const QuickBarPageRow& q = page.rows[row];
  const store::QuickBarSettings& st = page.settings;
  switch (q.kind) {
    case QuickBarPage::kShowAsRow: {
      const auto layout = static_cast<std::size_t>(st.layout);
      // The chip order is the numeric order of the layout values. A value outside the three is
      // shown as chip 1 here, and as chip 0 in the labels row below.
      p.draw_segment_row(r, page.show_as, quick_bar_label_pointers(page.layout_chips), layout < 3 ? layout : 1,
                         hovered_chip(s, EK::QuickBarShowAs, row));
      break;
    }
    case QuickBarPage::kLabelsRow: {
      const auto labels = static_cast<std::size_t>(st.labels);
      p.draw_segment_row(r, page.labels_title, quick_bar_label_pointers(page.label_chips), labels < 3 ? labels : 0,
                         hovered_chip(s, EK::QuickBarButtonLabels, row));
      break;
    }
    case QuickBarPage::kToolsScaleRow:
      draw_scale_row(s, p, page, r, row, page.tools_scale, EK::QuickBarToolsScale, st.tools_scale);
      break;
    case QuickBarPage::kFavoritesScaleRow:
      draw_scale_row(s, p, page, r, row, page.favorites_scale, EK::QuickBarFavoritesScale, st.favorites_scale);
      break;
    case QuickBarPage::kShowToolsRow:
      draw_switch_row(s, p, r, page.show_tools, EK::QuickBarShowTools, row, st.tools);
      break;
    case QuickBarPage::kShowFavoritesRow:
      draw_switch_row(s, p, r, page.show_favorites, EK::QuickBarShowFavorites, row, st.favorites);
      break;
    case QuickBarPage::kHeaderRow:
      // The header's text sits lower than that of other rows, at 0.78 of the height against 0.64.
      // In a 34 px row that is about 26.5 instead of 21.8, nearer the group it heads.
      p.text(q.position == 0 ? page.on_bar : page.available, p.colors.text_muted, r.x + 14, r.y + 0.78F * r.height);
      break;
    case QuickBarPage::kBarItemRow: draw_bar_item_row(s, p, q, r, row); break;
    case QuickBarPage::kAvailableRow: draw_available_row(s, p, q, r, row); break;
    case QuickBarPage::kEmptyRow:
    case QuickBarPage::kNoMatchRow:
      // Both hints start at 26 px, in line with the labels of the item rows they stand in for.
      p.text(q.kind == QuickBarPage::kEmptyRow ? page.empty_text : page.no_match, p.colors.text_muted, r.x + 26,
             r.y + 0.64F * r.height, 0.8F);
      break;
    default: break;
  }
}

}  // namespace

}  // namespace quorin::ui

namespace quorin::ui::pages {

void QuickBar::paint(const State& page, const PaletteState& s, const PalettePainter& p, const Layout& layout) {
  // The last argument is the condition hit() uses for "Reset buttons", so the button's look and
  // its response change together.
  paint_reset_header(p, s, layout.header, {page.back, page.title, page.reset}, {EK::QuickBarBack, EK::QuickBarReset},
                     !page.no_match_found);
  for (const PlacedRow& row : layout.rows) draw_quick_bar_row(s, p, page, row.rect, row.index);
}

}  // namespace quorin::ui::pages
