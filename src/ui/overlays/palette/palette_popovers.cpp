/*
 * Paints what floats over the palette's list: the scheme editor, the drop-downs of pages and
 * settings, and the icon-size preview. draw_palette_popovers works out the fade, slide and panel
 * once, bundles them with the canvas, and calls the painters from back to front, since later
 * pieces cover earlier ones. State is only read here; layouts are computed anew on each draw, and
 * the output goes into the canvas's draw lists. The clip is reset to the whole surface between
 * pieces, so a drop-down may reach past the panel or the editor's viewport.
 */
#include "ui/overlays/palette/palette_popovers.h"

#include "ui/overlays/palette/pages/page_table.h"
#include <algorithm>
#include <cmath>
#include <span>

#include "gpu/shapes.h"
#include "store/settings/look_settings.h"
#include "store/settings/view_levels.h"
#include "store/themes/color_hsv.h"
#include "store/themes/custom_themes.h"
#include "store/themes/theme_settings.h"
#include "text/shape_text.h"
#include "ui/kit/overlay/overlay_fade.h"
#include "ui/kit/overlay/overlay_widgets.h"
#include "ui/kit/paint/text_painting.h"
#include "ui/kit/paint/vector_icons.h"
#include "ui/overlays/palette/palette_geometry.h"
#include "ui/overlays/palette/palette_geometry_rows.h"
#include "ui/overlays/palette/palette_paint.h"
#include "ui/overlays/palette/palette_popup.h"
#include "ui/overlays/palette/palette_values.h"
#include "ui/overlays/palette/shell_ext_paint.h"
#include "ui/overlays/palette/subpage_menu_paint.h"
#include "ui/overlays/palette/scheme_editor.h"
#include "ui/overlays/palette/visibility_geometry.h"

namespace quorin::ui {

namespace {

using PaletteRole = store::PaletteEntry;

// The colour square is painted as 18 x 18 = 324 flat cells and the hue strip as 30 bands of 12
// degrees each, so raising these counts adds rectangles to every draw of the editor.
constexpr std::size_t kSquareCells = 18;
constexpr std::size_t kHueCells = 30;
// Cells are drawn this much larger than their pitch, so fractional cell edges leave no seams; the
// next cell covers the excess.
constexpr float kCellOverlap = 0.6F;
constexpr gpu::Color kSchemeMarkerWhite = gpu::Color::from_bytes(0xFF, 0xFF, 0xFF, 0xFF);
constexpr gpu::Color kSchemeMarkerCore = gpu::Color::from_bytes(0x10, 0x10, 0x10, 0xFF);

// Shared drawing context for one call; it holds the canvas by reference and must not outlive it.
// fill applies the opacity itself, so give it plain palette colours: a result of colour() is
// already scaled and would fade twice. Neither of them applies the slide, so callers add it to
// their coordinates.
struct PopoverPiece {
  const OverlayCanvas& canvas;
  float a = 0;      // the palette's opacity
  float slide = 0;  // its slide down into place
  gpu::DrawList& list() const { return canvas.list(); }
  gpu::Color colour(PaletteRole role) const { return gpu::scale_alpha(canvas.palette[role], a); }
  void fill(gpu::Color c, const Rect& r, float radius) const {
    list().rects.push_back(gpu::rect_instance(gpu::scale_alpha(c, a), r.x, r.y, r.width, r.height, radius));
  }
  // Every piece starts from the whole surface.
  void restart_clip() const {
    // Replaces the current clip instead of nesting in it, because a nested one could only be as
    // large as its parent if clips intersect. Pop and push are paired, so the clip depth stays the
    // same.
    gpu::pop_clip(canvas.layers, kOverlayLayer);
    gpu::push_clip(canvas.layers, kOverlayLayer,
                   gpu::ClipRect{0, 0, canvas.layers.surface_width, canvas.layers.surface_height});
  }
};

Rect slid_down(const Rect& r, float s) { return Rect{r.x, r.y + s, r.width, r.height}; }

// Elements that exist only once use index 0, so the hovered element must carry 0 there as well.
bool popover_hovered(const PaletteState& state, ElementKind kind, std::uint64_t index = 0) {
  return state.hovered.kind == kind && state.hovered.index == index;
}

// Goes through all the rows, including those scrolled out of view, and relies on the viewport clip
// that draw_scheme_editor pushes to cut them. Selection wins over hover: a selected row under the
// pointer gets the strong accent, any other hovered row the wash.
void draw_token_rows(const PopoverPiece& p, const PaletteState& state, const SchemeEditor& e, const SchemeEditorLayout& l) {
  for (std::size_t j = 0; j < SchemeEditor::kRows; ++j) {
    const float top = l.content_y + p.slide + static_cast<float>(j) * l.row_height;
    const float x = l.content_x;
    const bool over = popover_hovered(state, ElementKind::SchemeTokenRow, j);
    if (j == e.selected) {
      p.fill(p.canvas.palette[over ? PaletteRole::accent_strong : PaletteRole::accent_tint],
             {x, top + 1, l.list_width, l.row_height - 2}, 6);
    } else if (over) {
      p.fill(p.canvas.palette[PaletteRole::accent_wash], {x, top + 1, l.list_width, l.row_height - 2}, 6);
    }
    // Centres the 14-pixel swatch: a row 30 high leaves 8 above and 8 below. The 16-pixel square
    // behind it shows as a one-pixel border.
    const float swatch_y = top + (l.row_height - 14) / 2;
    p.fill(p.canvas.palette[PaletteRole::border], {x + 7, swatch_y - 1, 16, 16}, 4);
    p.fill(scheme_row_colour(j), {x + 8, swatch_y, 14, 14}, 3);
    draw_text_buffer(p.list(), e.token_names[j], p.colour(PaletteRole::text), p.canvas.pixel_size, x + 30,
                     top + 0.66F * l.row_height);
    // Right-aligned, ending 8 short of the row's edge: in a list 200 wide, a text 50 wide starts
    // at x + 142.
    const float hex_x = x + l.list_width - 8 - text::text_width(e.token_hex[j]);
    draw_text_buffer(p.list(), e.token_hex[j], p.colour(PaletteRole::text_dim), p.canvas.pixel_size, hex_x,
                     top + 0.66F * l.row_height);
  }
}

// Saturation grows to the right and value falls downwards, at the editor's current hue. The area
// is taken as square, so only its width is used for both directions.
void draw_colour_square(const PopoverPiece& p, const SchemeEditor& e, const Rect& square) {
  const float side = square.width;
  const float cell = side / static_cast<float>(kSquareCells);
  const float y0 = square.y + p.slide;
  for (std::size_t j = 0; j < kSquareCells; ++j) {
    for (std::size_t k = 0; k < kSquareCells; ++k) {
      // Each cell takes the colour at its centre, so the grid runs from 0.5 / 18 = 0.028 to 17.5 /
      // 18 = 0.972 and does not reach 0 or 1.
      const float s = (static_cast<float>(k) + 0.5F) / kSquareCells;
      const float v = 1 - (static_cast<float>(j) + 0.5F) / kSquareCells;
      p.fill(store::hsv_to_rgb(e.hue, s, v),
             {square.x + static_cast<float>(k) * cell, y0 + static_cast<float>(j) * cell, cell + kCellOverlap,
              cell + kCellOverlap},
             0);
    }
  }
  // The marker follows the exact values, not the cells: on a side of 180, saturation 0.25 and
  // value 0.75 put its centre 45 right and 45 down. At the extremes half of it lies outside the
  // square.
  const float mx = square.x + side * e.saturation;
  const float my = y0 + side * (1 - e.value);
  p.fill(kSchemeMarkerWhite, {mx - 4, my - 4, 8, 8}, 4);
  p.fill(kSchemeMarkerCore, {mx - 2, my - 2, 4, 4}, 2);
}

void draw_hue_strip(const PopoverPiece& p, const SchemeEditor& e, const Rect& strip) {
  const float band = strip.height / static_cast<float>(kHueCells);
  const float y0 = strip.y + p.slide;
  for (std::size_t j = 0; j < kHueCells; ++j) {
    // Band centres in degrees: 6, 18 and so on up to 354.
    const float hue = (static_cast<float>(j) + 0.5F) / kHueCells * 360;
    p.fill(store::hsv_to_rgb(hue, 1, 1), {strip.x, y0 + static_cast<float>(j) * band, 16, band + kCellOverlap}, 0);
  }
  // A bar 3 high, centred on the hue and reaching 2 past the 16-wide bands on both sides. On a
  // strip 300 high, hue 180 has its centre at 150 and its top at 148.5.
  p.fill(kSchemeMarkerWhite, {strip.x - 2, y0 + strip.height * e.hue / 360 - 1.5F, 20, 3}, 1.5F);
}

void draw_editor_rows(const PopoverPiece& p, const PaletteState& state, const SchemeEditor& e, const SchemeEditorLayout& l) {
  const store::ThemePalette& pal = p.canvas.palette;
  const Rect light = slid_down(l.light_base, p.slide);
  if (popover_hovered(state, ElementKind::SchemeLightBase)) p.fill(pal[PaletteRole::accent_wash], light, 6);
  // The dot shows the flag of the stored custom theme tokens, not a field of the editor page.
  const bool is_light = store::custom_theme_tokens().is_light;
  p.fill(pal[is_light ? PaletteRole::accent : PaletteRole::text_dim],
         {light.x + 6, light.y + light.height / 2 - 5, 10, 10}, 5);
  draw_text_buffer(p.list(), e.light_base, p.colour(PaletteRole::text), p.canvas.pixel_size, light.x + 22,
                   light.y + 0.68F * light.height);
  const Rect reset = slid_down(l.reset, p.slide);
  // Stays highlighted while its list is open, even when the pointer has moved on to the list.
  if (popover_hovered(state, ElementKind::SchemeBasePicker) || state.scheme_base_open) {
    p.fill(pal[PaletteRole::accent_wash], reset, 6);
  }
  draw_text_buffer(p.list(), e.reset, p.colour(PaletteRole::accent), p.canvas.pixel_size, reset.x + 6,
                   reset.y + 0.68F * reset.height);
  const float z = std::max(1.0F, std::round(p.canvas.ui_font_size));
  // Width allowed for the chevron, used to end it 6 short of the row's right edge. At z = 16 it is
  // 1.6 + 7 = 8.6, so the icon's x lies 6 + 4.3 = 10.3 in from that edge.
  const float chevron = std::max(0.1F * z, 1.2F) + 0.4375F * z;
  draw_vector_icon(p.list(), static_cast<std::uint8_t>(VectorIcon::ChevronDown), p.colour(PaletteRole::accent),
                   reset.x + reset.width - 6 - chevron / 2, reset.y + reset.height / 2, z);
}

void draw_scheme_editor(const PopoverPiece& p, const PaletteState& state, const SchemeEditor& e, const Rect& panel) {
  const SchemeEditorLayout l = scheme_editor_layout(e, panel);
  const store::ThemePalette& pal = p.canvas.palette;
  // The clip slides along with the content; without the slide, rows would be cut at the wrong
  // height during the opening movement.
  gpu::push_clip_rect(p.canvas.layers, kOverlayLayer, l.viewport.x, l.viewport.y + p.slide, l.viewport.width,
                      l.viewport.height);
  draw_token_rows(p, state, e, l);
  draw_colour_square(p, e, l.square);
  draw_hue_strip(p, e, l.hue_strip);
  draw_color_swatch(p.list().rects, pal, l.before_swatch, e.before, p.slide, p.a);
  draw_color_swatch(p.list().rects, pal, l.now_swatch, store::hsv_to_rgb(e.hue, e.saturation, e.value), p.slide, p.a);
  // Returns an unscaled colour, since draw_editor_pill applies the opacity.
  const auto pill_fill = [&](ElementKind kind, PaletteRole normal) {
    return pal[popover_hovered(state, kind) ? PaletteRole::accent_strong : normal];
  };
  draw_editor_pill(p.list(), slid_down(l.apply, p.slide), e.apply, pill_fill(ElementKind::SchemeApply, PaletteRole::accent),
                   pal[PaletteRole::text], p.a, p.canvas.pixel_size, p.canvas.ui_font_size);
  draw_editor_pill(p.list(), slid_down(l.cancel, p.slide), e.cancel,
                   pill_fill(ElementKind::SchemeResetToken, PaletteRole::accent_wash), pal[PaletteRole::text], p.a,
                   p.canvas.pixel_size, p.canvas.ui_font_size);
  draw_editor_rows(p, state, e, l);
  gpu::pop_clip(p.canvas.layers, kOverlayLayer);
  // Drawn after the viewport clip is popped, so the content's clip does not cut the bars. The
  // numbers 0 and 1 are the values scrollbar_drag is compared with, and a direction without a bar
  // is skipped.
  for (const auto& [bar, which] : {std::pair{l.vertical, 0}, std::pair{l.horizontal, 1}}) {
    if (!bar) continue;
    const PaletteRole thumb = e.scrollbar_drag == which ? PaletteRole::accent : PaletteRole::scrollbar_thumb;
    draw_scrollbar(p.list().rects, slid_down(bar->track, p.slide), pal[PaletteRole::scrollbar_track],
                   slid_down(bar->thumb, p.slide), pal[thumb], 0.6F * p.a, p.a);
  }
}

// The built-in themes to reset to; the current one is marked only while a
// built-in theme is active.
void draw_reset_list(const PopoverPiece& p, const PaletteState& state, const SchemeEditor& e, const Rect& panel) {
  // The same layout as the editor's own, so the list lines up with the reset row. Its rectangle
  // stays unslid because y_offset carries the slide.
  const SchemeEditorLayout l = scheme_editor_layout(e, panel);
  ChoicePopupPaint paint;
  paint.list = scheme_reset_list_rect(l, p.canvas.height);
  paint.y_offset = p.slide;
  paint.first_visible = state.scheme_base_first;
  paint.highlighted = state.scheme_base_highlight;
  paint.current = scheme_reset_current_row(static_cast<std::uint8_t>(store::active_palette_kind()));
  paint.alpha = p.a;
  paint.pixel_size = p.canvas.pixel_size;
  draw_choice_popup(p.list(), e.base_names, e.base_names.size(), paint);
}

// The scope picker of a visibility rule, under its row while that row is
// on screen.
void draw_scope_picker(const PopoverPiece& p, const PaletteState& state, const Rect& panel) {
  const VisibilityPage* page = state.page<VisibilityPage>() ? &*state.page<VisibilityPage>() : nullptr;
  if (page == nullptr || !page->scope_picker_row) return;
  const std::size_t r = *page->scope_picker_row;
  // The size test must come first, as it guards the indexing in the kind test. A stored row that
  // is gone or is no longer a rule row draws nothing.
  if (r >= page->list.rows.size() || page->list.rows[r].kind != VisibilityPage::kRuleRow) return;
  const std::optional<Rect> row = visibility_row_on_screen(*page, r, panel);
  if (!row) return;
  const Rect box = slid_down(visibility_scope_dropdown(*row), p.slide);
  const store::ThemePalette& pal = p.canvas.palette;
  p.fill(pal[PaletteRole::bg_float], box, 10);
  gpu::outline_into(p.colour(PaletteRole::border), p.list().rects, box.x, box.y, box.width, box.height, 1, 10);
  for (std::size_t j = 0; j < page->scope_labels.size(); ++j) {
    // Items are 26 high and start 4 below the box's top, so item 2 begins at 56. Hover has to
    // match both the rule row and the item.
    const float top = box.y + 4 + 26 * static_cast<float>(j);
    const bool over = state.hovered.kind == ElementKind::VisibilityScopeItem && state.hovered.index == r &&
                      state.hovered.index2 == j;
    if (over) p.fill(pal[PaletteRole::accent_wash], {box.x + 3, top, 204, 26}, 6);
    draw_text_truncated(p.list(), page->scope_labels[j], state.values.ellipsis, p.colour(PaletteRole::text),
                        p.canvas.pixel_size, box.x + 12, 186, top + 17.68F);
  }
}

// A sub-page's own drop-down (a plug-in row's action menu, a shell
// entry's mode list), sliding and fading with the palette.
void draw_page_menu(const PopoverPiece& p, std::span<const text::TextLayout> labels,
                    std::optional<ChoicePopupPaint> paint) {
  // An empty paint draws nothing, so the caller can pass on the result of its lookup unchecked.
  if (paint) draw_subpage_menu(PopoverCanvas{p.canvas, p.a, p.slide, {}}, labels, *paint);
}

// Shown while the settings list is up and the icon-size slider is dragged
// or under the pointer, and its row is on screen.
void draw_icon_size_popover(const PopoverPiece& p, const PaletteState& state) {
  if (state.path_mode || any_sub_page_open(state)) return;
  const bool active = state.icon_size_drag || state.hovered.kind == ElementKind::IconSizeTrack ||
                      state.hovered.kind == ElementKind::IconSizeKnob;
  if (!active) return;
  const auto w = static_cast<std::uint32_t>(p.canvas.width);
  const auto h = static_cast<std::uint32_t>(p.canvas.height);
  const std::optional<ListSliderRow> row = list_slider_row(state, w, h, ListSlider::icon_size);
  if (!row) return;
  const std::uint8_t level = icon_size_slider_value(state);
  const text::TextLayout& label = state.values.icon_size;
  const IconSizePopover pop = icon_size_popover(
      IconSizeSlider{row->row.y, row->row.height, row->track.x, row->track.width}, level, icon_size_last_level() + 1,
      text::text_width(label), icon_size_of_level(level), p.canvas.width, p.canvas.height);
  const Rect& box = pop.box;
  draw_modal_panel(p.list().rects, p.canvas.palette, box, p.a);
  const float R = pop.icon;
  // The box is the icon's size plus 66 in height: 18 above the icon, 24.4 down to the label's
  // baseline and 23.6 below that.
  const float y0 = box.y + 18;
  const float body = 0.76F * R;
  const float top = y0 + (R - body) / 2;
  const float radius = std::clamp(0.09F * R, 2.0F, 12.0F);
  const float x = box.x + (box.width - R) / 2;
  const gpu::Color text = p.canvas.palette[PaletteRole::text];
  // A darker tab goes first and the body covers its lower part. For R = 100 the body shape is 76
  // high in all, the tab is 42 wide and 31.8 high, and the front starts 11.4 below the tab's top,
  // hiding the tab's lower corners.
  p.fill(gpu::scale_rgb(text, 0.82F), {x, top, 0.42F * R, 0.3F * body + radius}, 0.7F * radius);
  p.fill(text, {x, top + 0.15F * body, R, 0.85F * body}, radius);
  draw_text_centered(p.list(), label, p.colour(PaletteRole::text), p.canvas.pixel_size, box.x, box.width,
                     y0 + R + 24.4F);
}

}  // namespace

void draw_palette_popovers(const PaletteState& state, const OverlayCanvas& canvas) {
  // Written as a negated comparison so that a NaN position also draws nothing.
  if (!(state.open_position > 0.001F)) return;
  const PaletteFade fade = palette_fade(state.open_position);
  const PopoverPiece p{canvas, fade.alpha, fade.slide};
  const auto w = static_cast<std::uint32_t>(canvas.width);
  const auto h = static_cast<std::uint32_t>(canvas.height);
  const Rect panel = palette_rect(state, w, h);
  const PopoverCanvas page_canvas{canvas, fade.alpha, fade.slide, panel};
  p.restart_clip();
  if (state.page<SchemeEditor>()) draw_scheme_editor(p, state, *state.page<SchemeEditor>(), panel);
  // Pages paint in two passes, below and above the palette's choice popup, and each page's painter
  // is told which pass it is in.
  page_paint_popovers(state, page_canvas, PopoverLayer::under_choice);
  p.restart_clip();
  draw_palette_choice_popup(state, canvas.list(), w, h, canvas.pixel_size);
  p.restart_clip();
  page_paint_popovers(state, page_canvas, PopoverLayer::over_choice);
  p.restart_clip();
  if (state.page<SchemeEditor>() && state.scheme_base_open) draw_reset_list(p, state, *state.page<SchemeEditor>(), panel);
  p.restart_clip();
  draw_scope_picker(p, state, panel);
  p.restart_clip();
  if (state.page<ShellExtensionsPage>()) {
    draw_page_menu(p, state.page<ShellExtensionsPage>()->mode_labels, shell_ext_menu_paint(state, panel, h));
    p.restart_clip();
  }
  draw_icon_size_popover(p, state);
}

// Takes the unslid rectangle and an unscaled colour, and applies slide and opacity itself.
// draw_editor_pill differs: its rectangle must already be slid.
void draw_color_swatch(std::vector<gpu::RectInstance>& rects, const store::ThemePalette& palette, const Rect& rect,
                       gpu::Color colour, float slide, float opacity) {
  rects.push_back(gpu::rect_instance(gpu::scale_alpha(palette[PaletteRole::border], opacity), rect.x - 1,
                                     rect.y + slide - 1, rect.width + 2, rect.height + 2, 5));
  rects.push_back(gpu::rect_instance(gpu::scale_alpha(colour, opacity), rect.x, rect.y + slide, rect.width,
                                     rect.height, 4));
}

void draw_editor_pill(gpu::DrawList& list, const Rect& rect, const text::TextLayout& label,
                      std::optional<gpu::Color> fill, gpu::Color text_colour, float opacity, std::uint16_t pixel_size,
                      float ui_font_size) {
  // Without a fill only the label is drawn. The radius of half the height gives fully round ends.
  if (fill) {
    list.rects.push_back(gpu::rect_instance(gpu::scale_alpha(*fill, opacity), rect.x, rect.y, rect.width, rect.height,
                                            rect.height / 2));
  }
  // Puts the baseline below the middle so the text looks centred: font size 14 and a spacing of 1
  // give 0.18 * 22 = 3.96.
  const float baseline = rect.y + rect.height / 2 + 0.18F * (ui_font_size + 8 * store::spacing());
  draw_text_centered(list, label, gpu::scale_alpha(text_colour, opacity), pixel_size, rect.x, rect.width, baseline);
}

std::uint16_t icon_size_of_level(std::uint8_t level) {
  return store::icon_level_at(store::icon_view_levels(), level);
}

IconSizePopover icon_size_popover(const IconSizeSlider& slider, std::uint8_t level, std::size_t level_count,
                                  float label_width, std::uint16_t level_pixels, float window_width,
                                  float window_height) {
  // The 82 is the box's 66 of extra height plus a margin of 8 at both ends, so the box fits in any
  // window at least 130 high. Below that the cap stays at 48.
  const float icon = std::min(static_cast<float>(level_pixels), std::max(window_height - 82, 48.0F));
  const float bw = std::max(label_width, icon) + 36;
  const float bh = icon + 66;
  // Counting at least two levels keeps the division below from being by zero. With 5 levels, level
  // 2 gives 2 / 4 = 0.5.
  const float steps = static_cast<float>(std::max<std::size_t>(level_count, 2) - 1);
  const float f = std::clamp(static_cast<float>(level) / steps, 0.0F, 1.0F);
  // Centred on the knob, then kept 8 from the window's sides. A box 292 wide over a track at 400
  // of width 200, halfway along, starts at 500 - 146 = 354. The inner max keeps the upper bound
  // from falling under 8, which std::clamp requires.
  const float x = std::clamp(slider.track_x + f * slider.track_width - bw / 2, 8.0F, std::max(window_width - bw - 8, 8.0F));
  float y = slider.row_top - 10 - bh;
  // Moves below the row when there is no room above. With a box 322 high, a row at 200 of height
  // 40 and a window of 600, above would be -132, so y becomes min(250, 270) = 250. In a low window
  // the box may cover the row, but its top stays at 8 or more.
  if (y < 8) y = std::max(8.0F, std::min(slider.row_top + slider.row_height + 10, window_height - bh - 8));
  return IconSizePopover{Rect{x, y, bw, bh}, icon};
}

}  // namespace quorin::ui
