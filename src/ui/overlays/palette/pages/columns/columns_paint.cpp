/*
 * Draws the List view columns page from its state and a finished layout. paint draws the header
 * and the reset button, then goes through the placed rows and picks a drawing routine by row kind.
 * The control rectangles come from the same functions hit-testing uses, and hover is looked up by
 * element kind and page row index, so both must stay in step with Columns::hit. Controls that
 * cannot act are drawn faint and without hover.
 */
#include "ui/overlays/palette/pages/columns/columns.h"

#include <algorithm>

#include "ui/kit/paint/vector_icons.h"
#include "ui/overlays/palette/pages/columns/columns_geometry.h"
#include "ui/overlays/palette/paint/palette_paint.h"

namespace quorin::ui {

namespace {

using EK = ElementKind;

constexpr float kColumnsDim = 0.45F;

// A copy of the painter with a lower alpha, so everything drawn through it fades together: an
// alpha of 0.5 becomes 0.225.
PalettePainter dimmed(const PalettePainter& p) {
  return PalettePainter{p.list, p.colors, p.metrics, p.ellipsis, p.alpha * kColumnsDim};
}

void draw_move(const PalettePainter& p, const Rect& box, VectorIcon icon, bool enabled, bool hovered) {
  gpu::Color colour = p.colors.control_text;
  float factor = 1;
  // Tested before hover, so a box that cannot move its column gets no highlight.
  if (!enabled) {
    colour = p.colors.text_muted;
    factor = kColumnsDim;
  } else if (hovered) {
    p.fill(box, p.colors.selected_hover_fill, 6);
    colour = p.colors.text;
  }
  draw_vector_icon_centered(p.list, static_cast<std::uint8_t>(icon), box.x, box.y, box.width, box.height,
                            p.fade(colour, factor), p.metrics.icon);
}

void draw_scope_row(const PaletteState& s, const PalettePainter& p, const ColumnsPage& page, const ColumnsRow& row,
                    const Rect& r) {
  p.text(row.label, p.colors.text, r.x + 14, r.y + 21.76F);
  const auto chips = columns_scope_rects(page, r);
  for (std::size_t i = 0; i < chips.size(); ++i) {
    // True for exactly one chip: the first when own_sets is false, the second when it is true. The
    // current chip has no hover look, as choosing it again does nothing.
    const bool current = (i == 1) == page.own_sets;
    if (current) {
      p.draw_button(chips[i], page.scope_chips[i], p.colors.selected_fill, p.colors.text);
    } else {
      const bool hovered = palette_hovered(s, EK::ColumnsScope, i);
      p.draw_button(chips[i], page.scope_chips[i], hovered ? std::optional(p.colors.hover_fill) : std::nullopt,
                    p.colors.control_text);
    }
  }
}

void draw_column_row(const PaletteState& s, const PalettePainter& p, const ColumnsRow& row, const Rect& r,
                     std::size_t index) {
  const bool up = palette_hovered(s, EK::ColumnsMoveUp, index);
  const bool down = palette_hovered(s, EK::ColumnsMoveDown, index);
  const bool toggle = palette_hovered(s, EK::ColumnsToggle, index);
  // The whole row lights up, but only while one of its three controls is hovered, since elsewhere
  // on the row hit-testing reports plain Panel.
  if (up || down || toggle) p.fill({r.x, r.y + 2, r.width, 30}, p.colors.hover_fill, 6);
  const ColumnRowParts parts = column_row_parts(r);
  draw_move(p, parts.up, VectorIcon::ArrowUp, row.can_move_up, up);
  draw_move(p, parts.down, VectorIcon::ArrowDown, row.can_move_down, down);
  if (row.can_hide) {
    p.draw_toggle_switch(parts.toggle, toggle, row.visible ? 1.0F : 0.0F);
  } else {
    // can_hide is false only for a column that is shown, so the locked switch is always drawn in
    // the on position.
    dimmed(p).draw_toggle_switch(parts.toggle, false, 1.0F);
  }
  // The label ends 10 px before the up box. In a row at x 8 and 400 wide it starts at 34 and gets
  // 304 - 10 - 34 = 260 px; a very narrow row gets 0, not a negative width.
  p.text_truncated(row.label, row.visible ? p.colors.text : p.colors.text_muted, r.x + 26,
                   std::max(parts.up.x - 10 - (r.x + 26), 0.0F), r.y + 21.76F);
}

}  // namespace

}  // namespace quorin::ui

namespace quorin::ui::pages {

void Columns::paint(const State& page, const PaletteState& s, const PalettePainter& p, const Layout& layout) {
  p.draw_subpage_header(layout.panel, layout.back, page.back, page.title, palette_hovered(s, EK::ColumnsBack),
                        palette_hovered(s, EK::Close));
  // The button can still be hit in this state, but Columns::reset returns early when the sets are
  // at their defaults.
  if (page.at_defaults) {
    dimmed(p).draw_button(layout.reset, page.reset, p.colors.hover_fill, p.colors.text_muted);
  } else {
    p.draw_button(layout.reset, page.reset,
                  palette_hovered(s, EK::ColumnsReset) ? p.colors.selected_hover_fill : p.colors.hover_fill,
                  p.colors.text);
  }
  for (const Layout::Row& place : layout.rows) {
    const ColumnsRow& row = page.rows[place.index];
    const Rect& r = place.rect;
    switch (row.kind) {
      case ColumnsRow::kScope: draw_scope_row(s, p, page, row, r); break;
      // The lower baseline sets a header's label nearer to the columns beneath it.
      case ColumnsRow::kHeader: p.text(row.label, p.colors.text_muted, r.x + 14, r.y + 26.52F); break;
      default: draw_column_row(s, p, row, r, place.index); break;
    }
  }
}

}  // namespace quorin::ui::pages
