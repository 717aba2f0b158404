/*
 * Draws the View Configuration page from texts shaped beforehand and row rectangles placed by the
 * layout, reading the page and palette state without changing either. The paint method draws the
 * header first, then passes each placed row to a dispatcher that picks the drawing by the row's
 * kind. Hover comes from the palette state, and the row being edited from the page's editing
 * index. The typed value lives in the palette's query field, which is drawn inside that row in
 * place of its label.
 */
#include "ui/overlays/palette/pages/view_config/view_config.h"

#include <algorithm>

#include "store/settings/settings_table.h"
#include "ui/kit/paint/vector_icons.h"
#include "ui/overlays/palette/pages/view_config/view_config_geometry.h"
#include "ui/overlays/palette/paint/palette_paint.h"

namespace quorin::ui {

namespace {

using EK = ElementKind;
using ConfigRow = ViewConfigRow;

// Multiplies the opacity of a switch that is shown but does not apply, and the strength of the "+
// Add level" label while no level can be added.
constexpr float kDimFactor = 0.45F;

bool hovered_at(const PaletteState& s, EK kind, std::size_t row) { return palette_hovered(s, kind, row); }

void draw_ownership(const PaletteState& s, const PalettePainter& p, const ViewConfigPage& page, const Rect& r,
                    std::size_t index) {
  // The rectangles come from the geometry helper, one per chip and in the order of
  // kOwnershipChipValues, so index i means the same chip in the loop below.
  const auto chips = view_config_chip_rects(page, r);
  // On a narrow panel the four chips reach into the caption: it stops 8 px
  // short of the leftmost one.
  const float chips_left = std::ranges::min(chips, {}, &Rect::x).x;
  // With the row at x 0 and the leftmost chip at 200, the caption gets 200 - 8 - 14 = 178 px. The
  // maximum with 0 keeps the width from going negative when the chips reach past the caption's
  // start.
  p.text_truncated(page.rows[index].label, p.colors.text, r.x + 14, std::max(chips_left - 8 - (r.x + 14), 0.0F),
                   r.y + 21.76F);
  const std::uint8_t owner = store::view_ownership();
  for (std::size_t i = 0; i < chips.size(); ++i) {
    const bool hovered = s.hovered.kind == EK::ViewOwnershipSegment && s.hovered.a == i;
    // The owner's chip keeps its selected fill under the pointer; only the other chips react to
    // hover.
    if (kOwnershipChipValues[i] == owner) {
      p.draw_button(chips[i], page.chips[i], p.colors.selected_fill, p.colors.text);
    } else {
      p.draw_button(chips[i], page.chips[i], hovered ? std::optional(p.colors.hover_fill) : std::nullopt,
                    p.colors.control_text);
    }
  }
}

void draw_level(const PaletteState& s, const PalettePainter& p, const ViewConfigPage& page, const Rect& r,
                std::size_t index) {
  const ConfigRow& row = page.rows[index];
  // In a 34 px row the 30 px fill leaves 2 px free above and below, so the fills of neighbouring
  // rows stay 4 px apart.
  const Rect fill{r.x, r.y + 2, r.width, 30};
  // An empty optional equals no index, so no row counts as edited while no edit is open.
  const bool editing = page.editing == index;
  // The palette holds one hovered element at a time. Over the cross or the switch that element is
  // no longer the row itself, so all three kinds are tested to keep the row's fill lit.
  const bool hovered = hovered_at(s, EK::ViewLevelRow, index) || hovered_at(s, EK::ViewLevelRemove, index) ||
                       hovered_at(s, EK::ViewLevelFullRes, index);
  if (editing) {
    p.fill(fill, p.colors.selected_fill, 6);
    p.draw_field(s.query, p.colors.text, p.colors.selected_hover_fill, nullptr, r.x + 26, 72, r.y + 17, true);
  } else {
    if (hovered) p.fill(fill, p.colors.hover_fill, 6);
    p.text(row.label, row.editable ? p.colors.text : p.colors.control_text, r.x + 26, r.y + 21.76F);
  }
  if (row.hd != ConfigRow::Hd::none) {
    const Rect toggle = view_level_switch_rect(r);
    const float position = row.hd == ConfigRow::Hd::on ? 1.0F : 0.0F;
    if (row.hd == ConfigRow::Hd::small) {
      // A painter copied with reduced opacity dims the switch alone: at alpha 1 it draws at 0.45.
      // The note to its left still uses the full painter. Hover is passed as false, and the
      // position is 0 because only Hd::on gives 1.
      PalettePainter{p.list, p.colors, p.metrics, p.ellipsis, p.alpha * kDimFactor}.draw_toggle_switch(toggle, false,
                                                                                                  position);
      p.text(page.small_icons, p.colors.text_muted, toggle.x - 8 - text::text_width(page.small_icons),
             r.y + 21.76F, 0.7F);
    } else {
      p.draw_toggle_switch(toggle, hovered_at(s, EK::ViewLevelFullRes, index), position);
    }
  }
  // The cross is left out while the row is edited, even for a removable level.
  if (!editing && row.removable) {
    const Rect box = view_level_remove_rect(r);
    const bool on = hovered_at(s, EK::ViewLevelRemove, index);
    if (on) p.fill(box, p.colors.selected_hover_fill, 6);
    draw_vector_icon_centered(p.list, static_cast<std::uint8_t>(VectorIcon::Cross), box.x, box.y, box.width,
                              box.height, p.fade(on ? p.colors.text : p.colors.text_muted), p.metrics.icon);
  }
}

void draw_add(const PaletteState& s, const PalettePainter& p, const ViewConfigPage& page, const Rect& r,
              std::size_t index) {
  const ConfigRow& row = page.rows[index];
  if (page.editing == index) {
    p.fill({r.x, r.y + 2, r.width, 30}, p.colors.selected_fill, 6);
    p.draw_field(s.query, p.colors.text, p.colors.selected_hover_fill, nullptr, r.x + 26, 72, r.y + 17, true);
    return;
  }
  // Hover shows only while a level can be added; otherwise the label is dimmed and the row does
  // not react.
  if (row.can_add && hovered_at(s, EK::ViewLevelAdd, index)) p.fill({r.x, r.y + 2, r.width, 30}, p.colors.hover_fill, 6);
  p.text(row.label, p.colors.text_muted, r.x + 26, r.y + 21.76F, row.can_add ? 1.0F : kDimFactor);
}

void draw_row(const PaletteState& s, const PalettePainter& p, const ViewConfigPage& page, const Rect& r,
              std::size_t index) {
  const ConfigRow& row = page.rows[index];
  switch (row.kind) {
    case ConfigRow::kOwnership: draw_ownership(s, p, page, r, index); return;
    case ConfigRow::kHint:
      // The 24 px are the 14 px indent plus 10 px kept free at the right edge; the HD hint below
      // takes off 36 for its 26 px indent and the same 10.
      p.text_truncated(row.label, p.colors.text_muted, r.x + 14, std::max(r.width - 24, 0.0F), r.y + 21.76F, 0.85F);
      return;
    case ConfigRow::kClear:
      if (hovered_at(s, EK::ClearFolderViews, index)) p.fill({r.x, r.y + 2, r.width, 30}, p.colors.hover_fill, 6);
      p.text_truncated(row.label, p.colors.control_text, r.x + 14, std::max(r.width - 24, 0.0F), r.y + 21.76F);
      return;
    case ConfigRow::kHeader:
      p.text(row.label, p.colors.text_muted, r.x + 14, r.y + 26.52F);
      // Right-aligned: the text's own width is taken off, so the range ends 10 px before the row's
      // right edge whatever its length.
      p.text(row.range, p.colors.text_muted, r.x + r.width - 10 - text::text_width(row.range), r.y + 26.52F, 0.8F);
      return;
    case ConfigRow::kHdHint:
      p.text_truncated(row.label, p.colors.text_muted, r.x + 26, std::max(r.width - 36, 0.0F), r.y + 21.76F, 0.8F);
      return;
    case ConfigRow::kLevel: draw_level(s, p, page, r, index); return;
    case ConfigRow::kAdd: draw_add(s, p, page, r, index); return;
    default: return;
  }
}

}  // namespace

}  // namespace quorin::ui

namespace quorin::ui::pages {

// The reset offer is asked from the stores on each paint, so it follows a changed table without
// the page being rebuilt.
void ViewConfig::paint(const State& page, const PaletteState& s, const PalettePainter& p, const Layout& layout) {
  paint_reset_header(p, s, layout.header, {page.back, page.title, page.reset}, {EK::ViewConfigBack, EK::ViewConfigReset},
                     view_levels_reset_offered());
  for (const PlacedRow& row : layout.rows) draw_row(s, p, page, row.rect, row.index);
}

}  // namespace quorin::ui::pages
