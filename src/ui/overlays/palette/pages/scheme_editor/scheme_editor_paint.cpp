/*
 * Paints the scheme editor in two passes. The header row and clipboard banner go straight onto the
 * panel, while the content and the reset list are drawn through a SchemePiece that adds the
 * palette's fade and slide. Content rectangles come from the layout without the slide, so each
 * drawing step adds it once, either itself or by handing it to a shared helper. Colours shown in
 * the square, the strip and the second swatch come from the editor's hue, saturation and value,
 * while the token rows ask for each row's colour.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "gpu/shapes.h"
#include "store/settings/look_settings.h"
#include "store/themes/color_hsv.h"
#include "store/themes/custom_themes.h"
#include "store/themes/theme_settings.h"
#include "ui/kit/overlay/overlay_widgets.h"
#include "ui/kit/paint/text_painting.h"
#include "ui/kit/paint/vector_icons.h"
#include "ui/overlays/palette/pages/scheme_editor/scheme_editor_page.h"
#include "ui/overlays/palette/paint/palette_paint.h"
#include "ui/overlays/palette/popovers/palette_popovers.h"
#include "ui/overlays/palette/popovers/palette_popup.h"

namespace quorin::ui::pages {

namespace {

using EK = ElementKind;
using PaletteRole = store::PaletteEntry;

// The square is built from 18 by 18 flat cells, 324 rectangles a frame, so doubling this number
// makes four times as many.
constexpr std::size_t kSquareCells = 18;
constexpr std::size_t kHueCells = 30;
// Each cell is drawn this much larger than its step, so that neighbours overlap and no seam shows
// between them at fractional positions.
constexpr float kCellOverlap = 0.6F;
constexpr gpu::Color kSchemeMarkerWhite = gpu::Color::from_bytes(0xFF, 0xFF, 0xFF, 0xFF);
constexpr gpu::Color kSchemeMarkerCore = gpu::Color::from_bytes(0x10, 0x10, 0x10, 0xFF);

// The editor's content as it floats over the panel: faded and slid with
// the palette.
struct SchemePiece {
  // Held by reference, so a piece must not outlive the canvas it was made from.
  const PopoverCanvas& on;
  const OverlayCanvas& canvas() const { return on.canvas; }
  gpu::DrawList& list() const { return on.canvas.list(); }
  const store::ThemePalette& palette() const { return on.canvas.palette; }
  gpu::Color colour(PaletteRole role) const { return gpu::scale_alpha(palette()[role], on.alpha); }
  // Applies the fade itself, so it must be given an unfaded colour from palette(). One from
  // colour() would be faded twice: at alpha 0.5 it would come out at 0.25.
  void fill(gpu::Color c, const Rect& r, float radius) const {
    list().rects.push_back(gpu::rect_instance(gpu::scale_alpha(c, on.alpha), r.x, r.y, r.width, r.height, radius));
  }
};

// For helpers that take a finished rectangle and know nothing of the slide.
Rect slid_down(const Rect& r, float s) { return Rect{r.x, r.y + s, r.width, r.height}; }

void draw_token_rows(const SchemePiece& p, const PaletteState& state, const SchemeEditor& e,
                     const SchemeEditorLayout& l) {
  for (std::size_t j = 0; j < SchemeEditor::kRows; ++j) {
    const float top = l.content_y + p.on.slide + static_cast<float>(j) * l.row_height;
    const float x = l.content_x;
    const bool over = palette_hovered(state, EK::SchemeTokenRow, j);
    if (j == e.selected) {
      // The selected row keeps its own fill and only gets a stronger one under the pointer; the
      // plain hover wash is for the other rows.
      p.fill(p.palette()[over ? PaletteRole::accent_strong : PaletteRole::accent_tint],
             {x, top + 1, l.list_width, l.row_height - 2}, 6);
    } else if (over) {
      p.fill(p.palette()[PaletteRole::accent_wash], {x, top + 1, l.list_width, l.row_height - 2}, 6);
    }
    // Centres the 14-pixel swatch in the row: a row 30 high puts it 8 below the top. The border
    // square starts one pixel earlier and is 16 wide, which leaves a one-pixel rim once the swatch
    // is drawn over it.
    const float swatch_y = top + (l.row_height - 14) / 2;
    p.fill(p.palette()[PaletteRole::border], {x + 7, swatch_y - 1, 16, 16}, 4);
    p.fill(scheme_row_colour(j), {x + 8, swatch_y, 14, 14}, 3);
    draw_text_buffer(p.list(), e.token_names[j], p.colour(PaletteRole::text), p.canvas().pixel_size, x + 30,
                     top + 0.66F * l.row_height);
    // The hex text is aligned to the right, ending 8 pixels before the list's edge whatever its
    // width.
    const float hex_x = x + l.list_width - 8 - text::text_width(e.token_hex[j]);
    draw_text_buffer(p.list(), e.token_hex[j], p.colour(PaletteRole::text_dim), p.canvas().pixel_size, hex_x,
                     top + 0.66F * l.row_height);
  }
}

void draw_colour_square(const SchemePiece& p, const SchemeEditor& e, const Rect& square) {
  const float side = square.width;
  const float cell = side / static_cast<float>(kSquareCells);
  const float y0 = square.y + p.on.slide;
  for (std::size_t j = 0; j < kSquareCells; ++j) {
    for (std::size_t k = 0; k < kSquareCells; ++k) {
      // Colours are sampled at cell centres, so the outer cells stop short of the extremes:
      // saturation runs from 0.5 / 18, about 0.03, to 17.5 / 18, about 0.97. Value runs the other
      // way, brightest in the top row.
      const float s = (static_cast<float>(k) + 0.5F) / kSquareCells;
      const float v = 1 - (static_cast<float>(j) + 0.5F) / kSquareCells;
      p.fill(store::hsv_to_rgb(e.hue, s, v),
             {square.x + static_cast<float>(k) * cell, y0 + static_cast<float>(j) * cell, cell + kCellOverlap,
              cell + kCellOverlap},
             0);
    }
  }
  // The marker uses the exact saturation and value, not the cell's, and turns value upside down as
  // the cells do. With a side of 180, saturation 0.25 and value 0.75 it sits 45 right and 45 down.
  // It is drawn last so that the cells don't cover it.
  const float mx = square.x + side * e.saturation;
  const float my = y0 + side * (1 - e.value);
  // A dark dot inside a white one keeps the marker visible on both light and dark colours.
  p.fill(kSchemeMarkerWhite, {mx - 4, my - 4, 8, 8}, 4);
  p.fill(kSchemeMarkerCore, {mx - 2, my - 2, 4, 4}, 2);
}

void draw_hue_strip(const SchemePiece& p, const SchemeEditor& e, const Rect& strip) {
  const float band = strip.height / static_cast<float>(kHueCells);
  const float y0 = strip.y + p.on.slide;
  for (std::size_t j = 0; j < kHueCells; ++j) {
    // Band centres again: the first band shows hue 6, the last 354, in steps of 12 degrees.
    const float hue = (static_cast<float>(j) + 0.5F) / kHueCells * 360;
    p.fill(store::hsv_to_rgb(hue, 1, 1), {strip.x, y0 + static_cast<float>(j) * band, 16, band + kCellOverlap}, 0);
  }
  // The bar is 3 high, so 1.5 is taken off to centre it on the hue; hue 180 lies at half the
  // strip's height. It reaches 2 pixels past the 16-wide strip on both sides.
  p.fill(kSchemeMarkerWhite, {strip.x - 2, y0 + strip.height * e.hue / 360 - 1.5F, 20, 3}, 1.5F);
}

void draw_editor_rows(const SchemePiece& p, const PaletteState& state, const SchemeEditor& e,
                      const SchemeEditorLayout& l) {
  const store::ThemePalette& pal = p.palette();
  const Rect light = slid_down(l.light_base, p.on.slide);
  if (palette_hovered(state, EK::SchemeLightBase, 0)) p.fill(pal[PaletteRole::accent_wash], light, 6);
  const bool is_light = store::custom_theme_tokens().is_light;
  // The dot is the row's on and off mark: accent for a light base, dim otherwise. It reads the
  // stored tokens, not the editor's state.
  p.fill(pal[is_light ? PaletteRole::accent : PaletteRole::text_dim],
         {light.x + 6, light.y + light.height / 2 - 5, 10, 10}, 5);
  draw_text_buffer(p.list(), e.light_base, p.colour(PaletteRole::text), p.canvas().pixel_size, light.x + 22,
                   light.y + 0.68F * light.height);
  const Rect reset = slid_down(l.reset, p.on.slide);
  // The row stays highlighted while its list is open, even after the pointer has moved onto the
  // list.
  if (palette_hovered(state, EK::SchemeBasePicker, 0) || state.scheme_base_open) {
    p.fill(pal[PaletteRole::accent_wash], reset, 6);
  }
  draw_text_buffer(p.list(), e.reset, p.colour(PaletteRole::accent), p.canvas().pixel_size, reset.x + 6,
                   reset.y + 0.68F * reset.height);
  const float z = std::max(1.0F, std::round(p.canvas().ui_font_size));
  // The room allowed for the chevron, stroke included. At a size of 16 it is 1.6 + 7 = 8.6, so the
  // icon's centre lies 6 + 4.3 = 10.3 left of the row's right edge.
  const float chevron = std::max(0.1F * z, 1.2F) + 0.4375F * z;
  draw_vector_icon(p.list(), static_cast<std::uint8_t>(VectorIcon::ChevronDown), p.colour(PaletteRole::accent),
                   reset.x + reset.width - 6 - chevron / 2, reset.y + reset.height / 2, z);
}

// The token rows, the colour square and hue strip, the two swatches, Apply
// and Cancel, the light base and reset rows, clipped to the viewport; then
// the scrollbars.
void draw_content(const SchemePiece& p, const PaletteState& state, const SchemeEditor& e) {
  const SchemeEditorLayout l = scheme_editor_layout(e, p.on.panel);
  const store::ThemePalette& pal = p.palette();
  const float a = p.on.alpha;
  const float slide = p.on.slide;
  // The clip moves with the slide like the content; left in place, it would cut off rows while the
  // palette slides.
  gpu::push_clip_rect(p.canvas().layers, kOverlayLayer, l.viewport.x, l.viewport.y + slide, l.viewport.width,
                      l.viewport.height);
  draw_token_rows(p, state, e, l);
  draw_colour_square(p, e, l.square);
  draw_hue_strip(p, e, l.hue_strip);
  // The colour from before the edit beside the current one. Both get the slide and alpha as
  // arguments, so their rectangles are passed unslid.
  draw_color_swatch(p.list().rects, pal, l.before_swatch, e.before, slide, a);
  draw_color_swatch(p.list().rects, pal, l.now_swatch, store::hsv_to_rgb(e.hue, e.saturation, e.value), slide, a);
  const auto pill_fill = [&](ElementKind kind, PaletteRole normal) {
    return pal[palette_hovered(state, kind, 0) ? PaletteRole::accent_strong : normal];
  };
  draw_editor_pill(p.list(), slid_down(l.apply, slide), e.apply, pill_fill(EK::SchemeApply, PaletteRole::accent),
                   pal[PaletteRole::text], a, p.canvas().pixel_size, p.canvas().ui_font_size);
  draw_editor_pill(p.list(), slid_down(l.cancel, slide), e.cancel,
                   pill_fill(EK::SchemeResetToken, PaletteRole::accent_wash), pal[PaletteRole::text], a,
                   p.canvas().pixel_size, p.canvas().ui_font_size);
  draw_editor_rows(p, state, e, l);
  // Popped before the scrollbars, which are therefore not cut to the viewport. Every push needs
  // its pop, or later drawing on the overlay layer stays clipped.
  gpu::pop_clip(p.canvas().layers, kOverlayLayer);
  // The numbers 0 for vertical and 1 for horizontal are the ones scrollbar_drag is compared with,
  // so the dragged thumb takes the accent colour. A bar missing from the layout is skipped.
  for (const auto& [bar, which] : {std::pair{l.vertical, 0}, std::pair{l.horizontal, 1}}) {
    if (!bar) continue;
    const PaletteRole thumb = e.scrollbar_drag == which ? PaletteRole::accent : PaletteRole::scrollbar_thumb;
    draw_scrollbar(p.list().rects, slid_down(bar->track, slide), pal[PaletteRole::scrollbar_track],
                   slid_down(bar->thumb, slide), pal[thumb], 0.6F * a, a);
  }
}

// The built-in themes to reset to; the current one is marked only while a
// built-in theme is active.
void draw_reset_list(const SchemePiece& p, const PaletteState& state, const SchemeEditor& e) {
  const SchemeEditorLayout l = scheme_editor_layout(e, p.on.panel);
  ChoicePopupPaint paint;
  paint.list = scheme_reset_list_rect(l, p.canvas().height);
  // The list rectangle is left unslid because the pop-up takes the slide separately.
  paint.y_offset = p.on.slide;
  paint.first_visible = state.scheme_base_first;
  paint.highlighted = state.scheme_base_highlight;
  paint.current = scheme_reset_current_row(static_cast<std::uint8_t>(store::active_palette_kind()));
  paint.alpha = p.on.alpha;
  paint.pixel_size = p.canvas().pixel_size;
  draw_choice_popup(p.list(), e.base_names, e.base_names.size(), paint);
}

}  // namespace

// The header row and the clipboard banner; the content below floats over
// the panel with the pop-overs.
void SchemeEditorPage::paint(const State& e, const PaletteState& s, const PalettePainter& p, const Layout& layout) {
  const SchemeHeaderLayout& h = layout.header;
  p.text(e.title, p.colors.text, h.title.x, h.title.y + 0.68F * h.title.height);
  if (palette_hovered(s, EK::SchemeName)) p.fill(h.name, p.colors.hover_fill, 6);
  // The name loses 8 pixels on the left and 4 on the right. A box narrower than 12 gives a width
  // of 0, not a negative one.
  p.text_truncated(e.name, p.colors.text, h.name.x + 8, std::max(h.name.width - 12, 0.0F),
                   h.name.y + 0.68F * h.name.height);
  const auto button = [&](const Rect& r, const text::TextLayout& label, EK kind) {
    p.draw_button(r, label, palette_hovered(s, kind) ? p.colors.selected_hover_fill : p.colors.hover_fill, p.colors.text);
  };
  button(h.delete_button, e.delete_label, EK::SchemeDelete);
  button(h.export_button, e.export_label, EK::SchemeExport);
  button(h.import_button, e.import_label, EK::SchemeImport);
  // Nothing but the banner may follow this return. A layout that sets the banner must also set its
  // two button rectangles, which are dereferenced below without a test.
  if (!h.banner) return;
  const Rect& b = *h.banner;
  p.fill(b, p.colors.hover_fill, 6);
  p.fill({b.x + 8, b.y + b.height / 2 - 4, 8, 8}, p.colors.accent, 4);
  p.text(e.banner_text, p.colors.text, b.x + 24, b.y + 0.68F * b.height);
  p.draw_button(*h.banner_import, e.banner_import,
                palette_hovered(s, EK::SchemeClipImport) ? p.colors.selected_hover_fill : p.colors.accent, p.colors.text);
  p.draw_button(*h.banner_dismiss, e.banner_dismiss,
                palette_hovered(s, EK::SchemeClipDismiss) ? std::optional<gpu::Color>(p.colors.selected_hover_fill)
                                                          : std::nullopt,
                p.colors.text);
}

// The content under the settings rows' choice pop-up, the reset list over
// it.
void SchemeEditorPage::paint_popovers(const State& editor, const PaletteState& palette, const PopoverCanvas& canvas,
                                      PopoverLayer layer) {
  const SchemePiece piece{canvas};
  if (layer == PopoverLayer::under_choice) {
    draw_content(piece, palette, editor);
  } else if (palette.scheme_base_open) {
    draw_reset_list(piece, palette, editor);
  }
}

}  // namespace quorin::ui::pages
