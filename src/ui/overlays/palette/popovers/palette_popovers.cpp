/*
 * Paints what floats over the palette's panel and computes the geometry of the icon-size preview.
 * Drawing stops at once while the palette is practically closed; otherwise the open position gives
 * one fade that the page popovers and the preview share. The pieces then go out in a fixed order:
 * page popovers below the choice list, the choice list, page popovers above it, and last the
 * icon-size preview. Each starts from a fresh clip of the whole surface. The swatch and pill
 * helpers only append to the lists they are given and keep no state.
 */
#include "ui/overlays/palette/popovers/palette_popovers.h"

#include "ui/overlays/palette/pages/page_table.h"
#include <algorithm>
#include <cmath>
#include <span>

#include "gpu/shapes.h"
#include "store/settings/look_settings.h"
#include "store/settings/view_levels.h"
#include "text/shape_text.h"
#include "ui/kit/overlay/overlay_fade.h"
#include "ui/kit/overlay/overlay_widgets.h"
#include "ui/kit/paint/text_painting.h"
#include "ui/overlays/palette/palette_geometry.h"
#include "ui/overlays/palette/palette_geometry_rows.h"
#include "ui/overlays/palette/paint/palette_paint.h"
#include "ui/overlays/palette/popovers/palette_popup.h"
#include "ui/overlays/palette/palette_values.h"

namespace quorin::ui {

namespace {

using PaletteRole = store::PaletteEntry;

// Lives for one draw call, since it refers to the canvas instead of owning it.
struct PopoverPiece {
  const OverlayCanvas& canvas;
  float a = 0;      // the palette's opacity
  float slide = 0;  // its slide down into place
  gpu::DrawList& list() const { return canvas.list(); }
  gpu::Color colour(PaletteRole role) const { return gpu::scale_alpha(canvas.palette[role], a); }
  // Applies the palette's opacity itself, so pass a plain colour; one that came from `colour`
  // would be faded twice.
  void fill(gpu::Color c, const Rect& r, float radius) const {
    list().rects.push_back(gpu::rect_instance(gpu::scale_alpha(c, a), r.x, r.y, r.width, r.height, radius));
  }
  // Every piece starts from the whole surface.
  void restart_clip() const {
    // The pop comes before the push, so the layer's clip is replaced and not nested. This relies
    // on the layer already having a clip when the piece starts.
    gpu::pop_clip(canvas.layers, kOverlayLayer);
    gpu::push_clip(canvas.layers, kOverlayLayer,
                   gpu::ClipRect{0, 0, canvas.layers.surface_width, canvas.layers.surface_height});
  }
};

// Shown while the settings list is up and the icon-size slider is dragged
// or under the pointer, and its row is on screen.
void draw_icon_size_popover(const PopoverPiece& p, const PaletteState& state) {
  // Path mode and sub-pages take the place of the settings list, so there is no slider row to
  // point at.
  if (state.path_mode || any_sub_page_open(state)) return;
  // The drag flag keeps the preview up when the pointer slips off the track in the middle of a
  // drag.
  const bool active = state.icon_size_drag || state.hovered.kind == ElementKind::IconSizeTrack ||
                      state.hovered.kind == ElementKind::IconSizeKnob;
  if (!active) return;
  const auto w = static_cast<std::uint32_t>(p.canvas.width);
  const auto h = static_cast<std::uint32_t>(p.canvas.height);
  const std::optional<ListSliderRow> row = list_slider_row(state, w, h, ListSlider::icon_size);
  if (!row) return;
  const std::uint8_t level = icon_size_slider_value(state);
  const text::TextLayout& label = state.values.icon_size;
  // The last level is an index, so one is added to get the count the geometry expects.
  const IconSizePopover pop = icon_size_popover(
      IconSizeSlider{row->row.y, row->row.height, row->track.x, row->track.width}, level, icon_size_last_level() + 1,
      text::text_width(label), icon_size_of_level(level), p.canvas.width, p.canvas.height);
  const Rect& box = pop.box;
  draw_modal_panel(p.list().rects, p.canvas.palette, box, p.a);
  const float R = pop.icon;
  // The icon is a square of side R, 18 px below the box's top, with the drawn body centred in it.
  // With R = 100 the body is 76 high, starts 12 px down and has a corner radius of 9.
  const float y0 = box.y + 18;
  const float body = 0.76F * R;
  const float top = y0 + (R - body) / 2;
  const float radius = std::clamp(0.09F * R, 2.0F, 12.0F);
  const float x = box.x + (box.width - R) / 2;
  const gpu::Color text = p.canvas.palette[PaletteRole::text];
  // The tab goes first: it reaches down to 0.3 of the body height plus a radius, while the main
  // shape starts at 0.15. The main shape therefore covers the tab's lower rounded corners.
  p.fill(gpu::scale_rgb(text, 0.82F), {x, top, 0.42F * R, 0.3F * body + radius}, 0.7F * radius);
  p.fill(text, {x, top + 0.15F * body, R, 0.85F * body}, radius);
  draw_text_centered(p.list(), label, p.colour(PaletteRole::text), p.canvas.pixel_size, box.x, box.width,
                     y0 + R + 24.4F);
}

}  // namespace

void draw_palette_popovers(const PaletteState& state, const OverlayCanvas& canvas) {
  // Written as a negated comparison so that a NaN position draws nothing either.
  if (!(state.open_position > 0.001F)) return;
  const PaletteFade fade = palette_fade(state.open_position);
  const PopoverPiece p{canvas, fade.alpha, fade.slide};
  const auto w = static_cast<std::uint32_t>(canvas.width);
  const auto h = static_cast<std::uint32_t>(canvas.height);
  const Rect panel = palette_rect(state, w, h);
  const PopoverCanvas page_canvas{canvas, fade.alpha, fade.slide, panel};
  p.restart_clip();
  page_paint_popovers(state, page_canvas, PopoverLayer::under_choice);
  p.restart_clip();
  draw_palette_choice_popup(state, canvas.list(), w, h, canvas.pixel_size);
  p.restart_clip();
  page_paint_popovers(state, page_canvas, PopoverLayer::over_choice);
  p.restart_clip();
  draw_icon_size_popover(p, state);
}

void draw_color_swatch(std::vector<gpu::RectInstance>& rects, const store::ThemePalette& palette, const Rect& rect,
                       gpu::Color colour, float slide, float opacity) {
  // The border is a filled rectangle and not an outline, so it has to be pushed before the colour
  // that covers its middle.
  rects.push_back(gpu::rect_instance(gpu::scale_alpha(palette[PaletteRole::border], opacity), rect.x - 1,
                                     rect.y + slide - 1, rect.width + 2, rect.height + 2, 5));
  rects.push_back(gpu::rect_instance(gpu::scale_alpha(colour, opacity), rect.x, rect.y + slide, rect.width,
                                     rect.height, 4));
}

void draw_editor_pill(gpu::DrawList& list, const Rect& rect, const text::TextLayout& label,
                      std::optional<gpu::Color> fill, gpu::Color text_colour, float opacity, std::uint16_t pixel_size,
                      float ui_font_size) {
  if (fill) {
    list.rects.push_back(gpu::rect_instance(gpu::scale_alpha(*fill, opacity), rect.x, rect.y, rect.width, rect.height,
                                            rect.height / 2));
  }
  // Puts the baseline a little below the middle so the text looks centred. With a font size of 14
  // and a spacing of 1 the shift is 0.18 * 22, about 4 px.
  const float baseline = rect.y + rect.height / 2 + 0.18F * (ui_font_size + 8 * store::spacing());
  draw_text_centered(list, label, gpu::scale_alpha(text_colour, opacity), pixel_size, rect.x, rect.width, baseline);
}

std::uint16_t icon_size_of_level(std::uint8_t level) {
  return store::icon_level_at(store::icon_view_levels(), level);
}

IconSizePopover icon_size_popover(const IconSizeSlider& slider, std::uint8_t level, std::size_t level_count,
                                  float label_width, std::uint16_t level_pixels, float window_width,
                                  float window_height) {
  // The 82 is the box's 66 px of padding and label plus 8 px of window margin at each end. A 600
  // px window caps the icon at 518; a very low one still gets up to 48.
  const float icon = std::min(static_cast<float>(level_pixels), std::max(window_height - 82, 48.0F));
  const float bw = std::max(label_width, icon) + 36;
  const float bh = icon + 66;
  // Counting at least two levels keeps the divisor at 1 or more.
  const float steps = static_cast<float>(std::max<std::size_t>(level_count, 2) - 1);
  const float f = std::clamp(static_cast<float>(level) / steps, 0.0F, 1.0F);
  // Centres the box on the knob: level 2 of 5 on a 200 px track at 300 gives 400, so a box 164
  // wide starts at 318. The inner max keeps the upper bound from falling below 8, which std::clamp
  // requires.
  const float x = std::clamp(slider.track_x + f * slider.track_width - bw / 2, 8.0F, std::max(window_width - bw - 8, 8.0F));
  float y = slider.row_top - 10 - bh;
  // No room above: go 10 px below the row, pulled up if the window's bottom is near. The outer max
  // comes last, so in a tiny window the top margin wins over the bottom one.
  if (y < 8) y = std::max(8.0F, std::min(slider.row_top + slider.row_height + 10, window_height - bh - 8));
  return IconSizePopover{Rect{x, y, bw, bh}, icon};
}

}  // namespace quorin::ui
