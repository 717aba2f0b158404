/*
 * Paints the Appearance page from the frame's Layout, the page state and the palette's hover
 * state, changing none of them. Appearance::paint picks one of two views: the open font list, or
 * the header followed by draw_rows, which calls draw_slider for rows 1 to 7. Slider k sits in row
 * k + 1, and both the hover test and the layout lookups rely on that offset. Knob positions, drag
 * values and shaped labels must be up to date before painting, since nothing is eased or shaped
 * here.
 */
#include <algorithm>

#include "store/settings/look_settings.h"
#include "ui/overlays/palette/pages/appearance/appearance.h"
#include "ui/overlays/palette/palette_geometry.h"
#include "ui/overlays/palette/paint/palette_paint.h"

namespace quorin::ui::pages {

namespace {

using EK = ElementKind;
using Layout = Appearance::Layout;

// Draws one slider's track, filled part, ticks, knob and value text. A family with a single weight
// has a row but no track, so only its value text appears.
void draw_slider(const PaletteState& s, const AppearancePage& page, const PalettePainter& p, const Layout& layout,
                 AppearanceSliderKind kind, float row_top) {
  const auto k = static_cast<std::uint8_t>(kind);
  const std::optional<AppearanceSliderRow>& row = layout.sliders[k];
  if (!row) return;
  const float centre = row->centre_y;
  const std::size_t ticks = font_weight_step_count(kind);
  if (const std::optional<Rect>& track = layout.tracks[k]) {
    p.fill(*track, p.colors.track, 2);
    const bool dragged = page.drag_kind == k;
    // During a drag the knob follows the pointer's value, while the text at the end still comes
    // from slider_values.
    const float value = dragged ? page.drag_value : appearance_slider_value(kind);
    const float fraction = appearance_slider_fraction(kind, value);
    if (fraction * track->width > 0) {
      p.fill({track->x, track->y, fraction * track->width, 4}, p.colors.accent, 2, 0.8F);
    }
    // Two ticks are the least that can be spread out, and the check keeps ticks - 1 from being
    // zero. With nine weights, tick 4 lands at 4 / 8, the middle of the track. Sliders other than
    // the weight report 0 ticks.
    if (ticks >= 2) {
      for (std::size_t i = 0; i < ticks; ++i) {
        const float x = track->x + track->width * static_cast<float>(i) / static_cast<float>(ticks - 1);
        p.fill({x - 1.5F, centre - 1.5F, 3, 3}, p.colors.text_muted, 1.5F, 0.7F);
      }
    }
    const bool active = dragged || (s.hovered.kind == EK::AppearanceSlider && s.hovered.a == k);
    // Uses the same fraction as the filled part, so the knob's centre stays on the end of the
    // fill, and for the weight on a tick.
    const float knob = track->x + fraction * track->width;
    p.fill({knob - 7, centre - 7, 14, 14}, active ? p.colors.accent : p.colors.control_text, 7);
  }
  const text::TextLayout& value = page.slider_values[k];
  const Rect& panel = layout.panel;
  // Subtracting the text's width aligns the values on the right, 22 px inside the panel's edge.
  p.text(value, p.colors.control_text, panel.x + panel.width - 22 - text::text_width(value), row_top + 24.8F);
}

void draw_rows(const PaletteState& s, const AppearancePage& page, const PalettePainter& p, const Layout& layout) {
  const Rect& panel = layout.panel;
  const float column = appearance_label_column(page);
  for (std::size_t row = 0; row < kAppearanceRowCount; ++row) {
    const Rect& r = layout.rows[row];
    const Rect fill{r.x, r.y + 2, r.width, 36};
    // A hovered slider is reported as its own element, not as the row, so its row is tested
    // separately: slider 2 (spacing) lights up row 3.
    const bool over = palette_hovered(s, EK::AppearanceRow, row) ||
                      (s.hovered.kind == EK::AppearanceSlider && s.hovered.a + 1U == row);
    if (over) {
      p.fill(fill, row == page.selected_row ? p.colors.selected_hover_fill : p.colors.hover_fill, 6);
    } else if (row == page.selected_row) {
      p.fill(fill, p.colors.selected_fill, 6);
    }
    // The common column width is the fallback; slider rows take the width from their own layout
    // and switch rows nearly the whole panel.
    float label_width = column;
    if (row >= 1 && row <= kAppearanceSliderCount) {
      if (const auto& slider = layout.sliders[row - 1]) label_width = slider->layout.label_width;
    } else if (row == kSubpixelRow || row == kAnimationsRow) {
      // Leaves 84 px for the insets, the switch and the gap: a 484 px panel gives the label 400
      // px. The lower bound keeps a narrow panel from producing a negative width.
      label_width = std::max(panel.width - 16 - 28 - 34 - 6, 0.0F);
    }
    p.text_truncated(page.row_labels[row], p.colors.text, panel.x + 22, label_width, r.y + 24.8F);
    if (row == 0) {
      p.draw_choice_value(page.font_value, std::pair{panel.x + 22 + column + 6, 0.0F}, r.x, r.width, r.y + 24.8F);
    } else if (row <= kAppearanceSliderCount) {
      draw_slider(s, page, p, layout, static_cast<AppearanceSliderKind>(row - 1), r.y);
    } else {
      const bool subpixel = row == kSubpixelRow;
      p.draw_toggle_switch(subpixel ? layout.subpixel_toggle : layout.animations_toggle,
                           palette_hovered(s, subpixel ? EK::AppearanceSubpixelToggle : EK::AppearanceAnimationsToggle),
                           subpixel ? page.subpixel_knob : page.animations_knob);
    }
  }
  p.draw_pill_button(layout.reset, page.reset, palette_hovered(s, EK::AppearanceReset));
}

// The list header: the back chevron, the query field with the hint, the
// close button.
void draw_font_list_header(const PaletteState& s, const AppearancePage& page, const PalettePainter& p,
                           const Rect& panel) {
  const float centre = panel.y + 26;
  const gpu::Color c = palette_hovered(s, EK::AppearanceBack) ? p.colors.text : p.colors.text_muted;
  // Two strokes from one point, 4.5 px right and then up or down, form a chevron pointing left.
  p.draw_dot_line(c, panel.x + 21, centre, panel.x + 25.5F, centre - 4.5F, 1.9F);
  p.draw_dot_line(c, panel.x + 21, centre, panel.x + 25.5F, centre + 4.5F, 1.9F);
  p.fill({panel.x + 1, panel.y + kPaletteHeaderHeight, panel.width - 2, 1}, p.colors.border, 0);
  p.draw_close_button(palette_hovered(s, EK::Close), panel.x, panel.y, panel.width);
  const auto [x, w] = palette_query_field_span(panel);
  p.draw_query_field(s.query, &page.filter_hint, x, w, centre, true);
}

void draw_font_list(const PaletteState& s, const AppearancePage& page, const PalettePainter& p, const Layout& layout) {
  const Rect& panel = layout.panel;
  draw_font_list_header(s, page, p, panel);
  const FontList& list = *page.font_list;
  const std::string configured = store::font_family();
  for (const Layout::FontRow& row : layout.font_rows) {
    const std::size_t at = row.index;
    // Two index spaces meet here: at counts along the filtered list, as selected and the hover do,
    // while name is a position in names and labels. The layout has to come from the list as
    // currently filtered, because its row indices are used directly.
    const std::size_t name = list.filtered[at];
    const Rect& r = row.rect;
    const Rect fill{r.x, r.y + 1, r.width, 26};
    const bool over = palette_hovered(s, EK::FontListRow, at);
    if (at == list.selected) {
      p.fill(fill, over ? p.colors.selected_hover_fill : p.colors.selected_fill, 6);
    } else if (over) {
      p.fill(fill, p.colors.hover_fill, 6);
    }
    // The dot marks the family in the settings, independently of the selection. With no family
    // configured both strings are empty, so the dot lands on the system default.
    if (name < list.names.size() && list.names[name] == configured) {
      p.fill({panel.x + 18, r.y + 11, 6, 6}, p.colors.accent, 3);
    }
    if (name < list.labels.size()) {
      p.text_truncated(list.labels[name], at == list.selected ? p.colors.text : p.colors.text_secondary,
                       panel.x + 32, std::max(panel.width - 54, 0.0F), r.y + 19.04F);
    }
  }
  if (const std::optional<PaletteScrollbar> bar = list_scrollbar_rect(s, layout.window_width, layout.window_height)) {
    // The scrollbar is placed from the palette's own rectangle, so the vertical distance between
    // that and the panel being painted is passed along to keep the two together.
    const float offset = panel.y - palette_rect(s, layout.window_width, layout.window_height).y;
    p.draw_scrollbar(*bar, offset, s.scrollbar_drag.which == 0);
  }
}

}  // namespace

// The page's header, ten rows with their sliders and switches, and Reset
// to Defaults; while the font list is open, the list under the query field
// with the filter hint.
void Appearance::paint(const State& page, const PaletteState& palette, const PalettePainter& painter,
                       const Layout& layout) {
  // The list replaces the whole page. This check is also what allows draw_font_list to dereference
  // page.font_list.
  if (page.font_list) {
    draw_font_list(palette, page, painter, layout);
    return;
  }
  painter.draw_subpage_header(layout.panel, layout.back, page.back, page.title,
                              palette_hovered(palette, EK::AppearanceBack), palette_hovered(palette, EK::Close));
  draw_rows(palette, page, painter, layout);
}

// The page has no pop-overs of its own.
void Appearance::paint_popovers(const State&, const PaletteState&, const PopoverCanvas&, PopoverLayer) {}

}  // namespace quorin::ui::pages
