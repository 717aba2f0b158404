/*
 * Turns the overlay's shapes and texts into rectangle and glyph instances appended to a draw list.
 * The small routines (fade, fill and the text calls) apply the overlay's opacity and pick the
 * pixel size; rows, buttons, chips and headers are composed from them. Instances go in by call
 * order, so a background is pushed before what lies on it. Routines that end in fade() expect
 * colours without the overlay's opacity, or it would count twice. The painter keeps nothing
 * between calls apart from what it adds to the list.
 */
#include <algorithm>
#include <cmath>

#include "gpu/shapes.h"
#include "store/settings/display_scale.h"
#include "store/settings/look_settings.h"
#include "ui/kit/fields/text_field_paint.h"
#include "ui/kit/paint/text_painting.h"
#include "ui/kit/paint/vector_icons.h"
#include "ui/kit/overlay/overlay_widgets.h"
#include "ui/overlays/palette/paint/palette_paint.h"
#include "ui/overlays/palette/palette_values.h"

namespace quorin::ui {

namespace {

constexpr gpu::Color kWhite{0xFFFFFFFFu};

// Rounds to a whole pixel size that fits 16 bits: 14.6 gives 15. The negated test also catches
// NaN, which would fail `size > 0`, and the cap keeps the cast defined for huge sizes.
std::uint16_t whole_px(float size) {
  if (!(size > 0)) return 0;
  return static_cast<std::uint16_t>(std::min(std::round(size), 65535.0F));
}

// A missing label counts as 0 wide, so its segment still takes a 20 px slot.
float layout_width(const text::TextLayout* label) { return label != nullptr ? text::text_width(*label) : 0.0F; }

// Right-aligned buttons as wide as their labels + 20, 24 high, 6 apart.
template <std::size_t N>
std::array<Rect, N> segment_rects(const Rect& row, std::span<const text::TextLayout* const, N> labels) {
  // Works from the right edge leftwards, because only that edge is fixed. With a row at x 0, 400
  // wide, and labels of 30, 40 and 50, the last button spans 320 to 390, the middle one 254 to 314
  // and the first 198 to 248.
  std::array<Rect, N> out{};
  float right = row.x + row.width - 10;
  const float y = row.y + (row.height - 24) / 2;
  // The test decrements before the body runs, so the unsigned index visits N - 1 down to 0 and
  // stops without wrapping.
  for (std::size_t i = N; i-- > 0;) {
    const float w = layout_width(labels[i]) + 20;
    out[i] = Rect{right - w, y, w, 24};
    right -= w + 6;
  }
  return out;
}

}  // namespace

std::uint16_t PaletteMetrics::font_px() const { return whole_px(font); }
std::uint16_t PaletteMetrics::small_px() const { return whole_px(small); }

// Takes a snapshot of the settings, so metrics already held do not follow a later change. A 14 px
// font gives icon 14, small 12 (11.9 rounded) and a chevron of 1.4 + 6.125 = 7.525. The floors
// matter for small fonts: at 8 px the small size would be 7 and becomes 9, and the chevron's first
// term stays at 1.2 once the icon is below 12.
PaletteMetrics PaletteMetrics::current() {
  PaletteMetrics m;
  m.font = store::font_size();
  m.spacing = store::spacing();
  m.icon = std::max(std::round(m.font), 1.0F);
  m.small = std::max(std::round(0.85F * m.font), 9.0F);
  m.chevron = std::max(1.6F * m.icon / 16, 1.2F) + 7 * m.icon / 16;
  m.ui_scale = store::effective_ui_scale();
  return m;
}

// Multiplies the overlay's opacity by the caller's factor: at alpha 0.5 a factor of 0.9 leaves
// 0.45 of the colour's own alpha.
gpu::Color PalettePainter::fade(gpu::Color color, float factor) const {
  return gpu::scale_alpha(color, alpha * factor);
}

void PalettePainter::fill(const Rect& rect, gpu::Color color, float radius, float factor) const {
  // Empty, negative and NaN sizes draw nothing, so callers may pass a rectangle that has shrunk
  // away.
  if (!(rect.width > 0) || !(rect.height > 0)) return;
  list.rects.push_back(gpu::rect_instance(fade(color, factor), rect.x, rect.y, rect.width, rect.height, radius));
}

void PalettePainter::text(const text::TextLayout& layout, gpu::Color color, float x, float baseline, float factor,
                          bool small) const {
  draw_text_buffer(list, layout, fade(color, factor), small ? metrics.small_px() : metrics.font_px(), x, baseline);
}

void PalettePainter::text_truncated(const text::TextLayout& layout, gpu::Color color, float x, float max_width,
                                    float baseline, float factor, bool small) const {
  draw_text_truncated(list, layout, ellipsis, fade(color, factor), small ? metrics.small_px() : metrics.font_px(), x,
                      max_width, baseline);
}

// Without a fill colour only the label is drawn. The baseline sits 0.18 of a line below the
// middle, which is 3.96 px for a 22 px line, so the letters look centred.
void PalettePainter::draw_button(const Rect& rect, const text::TextLayout& label, std::optional<gpu::Color> fill_color,
                                 gpu::Color text_color) const {
  if (fill_color) fill(rect, *fill_color, rect.height / 2);
  draw_text_centered(list, label, fade(text_color), metrics.font_px(), rect.x, rect.width,
                     rect.y + rect.height / 2 + 0.18F * metrics.line());
}

void PalettePainter::draw_pill_button(const Rect& rect, const text::TextLayout& label, bool hovered) const {
  draw_button(rect, label, hovered ? colors.selected_hover_fill : colors.hover_fill, colors.text);
}

void PalettePainter::draw_close_button(bool hovered, float panel_x, float panel_y, float panel_width) const {
  // The button takes the panel's rightmost 44 px. Its hover fill runs from 3 to 41 across and 8 to
  // 44 down, so the cross at 22, 26 is its exact centre.
  const float x = panel_x + panel_width - 44;
  if (hovered) fill({x + 3, panel_y + 8, 38, 36}, colors.close_hover_fill, 6);
  draw_vector_icon(list, static_cast<std::uint8_t>(VectorIcon::Cross),
                   fade(hovered ? colors.close_icon_hover : colors.close_icon), x + 22, panel_y + 26, metrics.icon);
}

void PalettePainter::draw_toggle_switch(const Rect& rect, bool hovered, float position) const {
  // NaN is handled apart because std::clamp would hand it back unchanged and the knob's position
  // would become NaN.
  const float p = std::isnan(position) ? 0.0F : std::clamp(position, 0.0F, 1.0F);
  fill(rect, colors.track, rect.height / 2);
  // The accent is laid over the track with opacity p, so the colour blends in step with the knob's
  // travel.
  if (p > 0.001F) fill(rect, colors.accent, rect.height / 2, p);
  // The knob keeps a 2 px margin: in a 36 by 20 switch it is 16 wide and its left edge moves from
  // 2 to 18, leaving 2 at the right end.
  const float d = rect.height - 4;
  fill({rect.x + 2 + p * (rect.width - 4 - d), rect.y + 2, d, d}, hovered ? kWhite : colors.control_text, d / 2);
}

void PalettePainter::draw_row_fill(const Rect& rect, std::uint8_t state_index) const {
  const std::array<gpu::Color, 4> table = {colors.hover_fill, colors.selected_fill, colors.selected_hover_fill,
                                           colors.drop_fill};
  // The index follows the table's order: 0 hovered, 1 selected, 2 selected and hovered, 3 drop
  // target. Other values draw nothing.
  if (state_index >= table.size()) return;
  // The 2 px inset at top and bottom leaves a 4 px gap between the fills of rows that touch.
  fill({rect.x, rect.y + 2, rect.width, rect.height - 4}, table[state_index], 6);
}

void PalettePainter::draw_row_separator(const Rect& rect) const {
  fill({rect.x + 14, rect.y, std::max(rect.width - 14, 0.0F), 1}, colors.border, 0, 0.9F);
}

void PalettePainter::draw_title_description_row(const Rect& rect, const text::TextLayout& title,
                                                const text::TextLayout* description, float reserved_width) const {
  // The title gives up 14 px at each side and the reserved width, but keeps at least 80: a 300 px
  // row with 220 reserved would leave 52 and gets 80.
  text_truncated(title, colors.text, rect.x + 14, std::max(rect.width - 28 - reserved_width, 80.0F), rect.y + 23);
  if (description != nullptr) {
    // The 0.9 is applied with scale_alpha and not fade(), because draw_text_block fades the colour
    // itself.
    draw_text_block(*description, gpu::scale_alpha(colors.text_muted, 0.9F), true, rect.x + 14, rect.y + 42);
  }
}

void PalettePainter::draw_description(const Rect& rect, const text::TextLayout& layout, gpu::Color color) const {
  // The block starts at its first baseline, 7 px of padding plus 0.78 of a 1.35 line: about 19.6
  // px below the row's top at a small size of 12.
  draw_text_block(layout, gpu::scale_alpha(color, 0.85F), true, rect.x + 14,
                  rect.y + 7 + 0.78F * 1.35F * metrics.small);
}

void PalettePainter::draw_muted_description(const Rect& rect, const text::TextLayout& layout) const {
  draw_description(rect, layout, colors.text_muted);
}

void PalettePainter::draw_row_note(const Rect& rect, const text::TextLayout& note) const {
  text_truncated(note, colors.text_muted, rect.x + 14, std::max(rect.width - 28, 0.0F), rect.y + 25, 1, true);
}

// Here y is the baseline of the first run, and later runs keep their distance from it: baselines
// 12 and 28 in the layout land on 100 and 116 for y 100. The empty check has to come before
// front().
void PalettePainter::draw_text_block(const text::TextLayout& layout, gpu::Color color, bool small, float x,
                                     float y) const {
  if (layout.runs.empty()) return;
  const float first = layout.runs.front().baseline;
  const gpu::Color c = fade(color);
  const std::uint16_t px = small ? metrics.small_px() : metrics.font_px();
  for (const text::LayoutRun& run : layout.runs) {
    const float baseline = y + run.baseline - first;
    for (const text::PlacedGlyph& g : layout.run_glyphs(run)) list.glyphs.push_back(glyph_instance(g, c, px, x, baseline));
  }
}

void PalettePainter::draw_pill_field(const Rect& rect) const {
  fill(rect, colors.field_bg, rect.height / 2);
  gpu::outline_into(fade(colors.border), list.rects, rect.x, rect.y, rect.width, rect.height, 1, rect.height / 2);
}

// The ring is a 10 px disc with a 6.8 px disc over it, leaving a 1.6 px band. `hole` therefore has
// to match the background, and the ring must be drawn first.
void PalettePainter::draw_magnifier(gpu::Color ring, gpu::Color hole, float cx, float cy) const {
  fill({cx - 5, cy - 5, 10, 10}, ring, 5);
  fill({cx - 3.4F, cy - 3.4F, 6.8F, 6.8F}, hole, 3.4F);
  draw_dot_line(ring, cx + 3.1F, cy + 3.1F, cx + 6.5F, cy + 6.5F, 2);
}

void PalettePainter::draw_option_pill(const Rect& rect, const text::TextLayout& label, bool chosen,
                                      bool hovered) const {
  // Chosen wins over hovered, so a chosen pill looks the same under the pointer.
  if (chosen) {
    fill(rect, colors.selected_fill, rect.height / 2);
  } else if (hovered) {
    fill(rect, colors.chip_hover_fill, rect.height / 2);
  }
  gpu::outline_into(fade(colors.border, 0.9F), list.rects, rect.x, rect.y, rect.width, rect.height, 1,
                    rect.height / 2);
  text(label, chosen ? colors.chip_selected_text : colors.text_muted, rect.x + 11, rect.y + 0.7F * rect.height);
}

void PalettePainter::draw_chip(const text::TextLayout& label, float width, bool chosen, float x, float y) const {
  const Rect r{x, y, width, 20};
  if (chosen) {
    fill(r, colors.hover_fill, 6, 0.75F);
  } else {
    gpu::outline_into(fade(colors.border), list.rects, r.x, r.y, r.width, r.height, 1, 6);
  }
  draw_text_centered(list, label, fade(chosen ? colors.text : colors.text_muted, 0.95F), metrics.font_px(), x, width,
                     y + 14.4F);
}

void PalettePainter::draw_peer_chips(const PeerChips& peer, bool hovered, float right, float row_y,
                                     float row_height) const {
  // Drawing starts at this block's left edge and runs right, so the gaps used below (5 after the
  // label, 4 between chips) have to agree with the width peer_chips_rect gives for the block to
  // end at `right`.
  const Rect r = peer_chips_rect(peer, right, row_y, row_height);
  if (hovered) fill({r.x - 4, r.y, r.width + 8, r.height}, colors.hover_fill, 6, 0.9F);
  text(peer.label, colors.text_muted, r.x, row_y + 0.64F * row_height, 0.9F);
  float x = r.x + text::text_width(peer.label) + 5;
  // A secondary text takes the place of the chips, so the two are never drawn together.
  if (peer.secondary) {
    text(*peer.secondary, colors.text_muted, x, row_y + 0.64F * row_height, 0.75F);
    return;
  }
  const float top = row_y + (row_height - 20) / 2;
  // Chips and widths are separate lists, so the loop stops at the shorter one.
  for (std::size_t i = 0; i < peer.chips.size() && i < peer.chip_widths.size(); ++i) {
    draw_chip(peer.chips[i], peer.chip_widths[i], false, x, top);
    x += peer.chip_widths[i] + 4;
  }
}

void PalettePainter::draw_choice_value(const text::TextLayout& value, std::optional<std::pair<float, float>> span,
                                       float row_x, float row_width, float baseline) const {
  const float e = metrics.chevron;
  // r is the chevron's left edge, 14 px plus its width in from the row's end; the value ends 6 px
  // before it.
  const float r = row_x + row_width - 14 - e;
  const float width = text::text_width(value);
  if (span) {
    // In a 300 px row at x 0 with a 7 px chevron the value ends at 273. A span of 200 and 40
    // leaves 73 px, so a 120 px value is cut to 73. A span starting at 250 leaves only 23, so the
    // minimum of 40 wins and the value begins at 233, left of the span's edge.
    const float room = std::min(width, std::max(r - 6 - span->first, span->second));
    text_truncated(value, colors.control_text, r - 6 - room, room, baseline);
  } else {
    text(value, colors.control_text, r - 6 - width, baseline);
  }
  draw_vector_icon(list, static_cast<std::uint8_t>(VectorIcon::ChevronDown), fade(colors.text_muted), r + e / 2,
                   baseline - 0.33F * static_cast<float>(metrics.font_px()), metrics.icon);
}

void PalettePainter::draw_dot_line(gpu::Color color, float x0, float y0, float x1, float y1, float width) const {
  const gpu::Color c = fade(color);
  const float length = std::hypot(x1 - x0, y1 - y0);
  // A length of zero or NaN gets a single dot, which also keeps NaN out of the integer cast below.
  if (!(length > 0.0001F)) {
    list.rects.push_back(gpu::line_instance(c, x0, y0, x0, y0, width));
    return;
  }
  // Dots sit closer at a larger UI scale. At scale 1 a 10 px line takes 29 dots, a 40 px line is
  // capped at 80, and the magnifier's 4.8 px handle is raised to 16. The minimum also keeps `dots
  // - 1` above zero in the division below.
  const float spacing = std::max(0.35F / std::max(metrics.ui_scale, 0.5F), 0.05F);
  const auto dots = static_cast<int>(std::clamp(std::ceil(length / spacing), 16.0F, 80.0F));
  for (int i = 0; i < dots; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(dots - 1);
    const float x = x0 + (x1 - x0) * t;
    const float y = y0 + (y1 - y0) * t;
    list.rects.push_back(gpu::line_instance(c, x, y, x, y, width));
  }
}

void PalettePainter::draw_segment_row(const Rect& row, const text::TextLayout& label,
                                      std::span<const text::TextLayout* const, 3> options, std::size_t chosen,
                                      std::optional<std::size_t> hovered) const {
  text(label, colors.text, row.x + 14, row.y + 0.64F * row.height);
  const std::array<Rect, 3> rects = segment_rects_3(row, options);
  for (std::size_t i = 0; i < 3; ++i) {
    // A null option draws nothing, though its slot still shifts the buttons to its left.
    if (options[i] == nullptr) continue;
    // Chosen is tested before hovered, so the pointer does not alter the chosen button. A `chosen`
    // of 3 or more marks none, and an empty `hovered` equals no index.
    if (i == chosen) {
      draw_button(rects[i], *options[i], colors.selected_fill, colors.text);
    } else if (hovered == i) {
      draw_button(rects[i], *options[i], colors.hover_fill, colors.control_text);
    } else {
      draw_button(rects[i], *options[i], std::nullopt, colors.control_text);
    }
  }
}

void PalettePainter::draw_row_highlight(const Rect& row, bool selected, bool hovered, float flash) const {
  const Rect r{row.x, row.y + 2, row.width, row.height - 4};
  if (selected) {
    fill(r, hovered ? colors.selected_hover_fill : colors.selected_fill, 6);
    // A flash of 1.2 or more gives the full 0.55 accent and 0.6 gives 0.275, fading to nothing at
    // zero. NaN counts as no flash.
    const float v = std::isnan(flash) ? 0.0F : std::clamp(flash / 1.2F, 0.0F, 1.0F);
    if (v > 0) fill(r, colors.accent, 6, 0.55F * v);
  } else if (hovered) {
    fill(r, colors.hover_fill, 6);
  }
}

void PalettePainter::draw_small_row_button(const Rect& rect, const text::TextLayout& label, bool hovered) const {
  draw_button(rect, label, hovered ? colors.selected_hover_fill : colors.hover_fill,
              hovered ? colors.text : colors.control_text);
}

void PalettePainter::draw_subpage_header(const Rect& panel, const std::optional<Rect>& back,
                                         const text::TextLayout& back_label, const text::TextLayout& title,
                                         bool back_hovered, bool close_hovered) const {
  // The title starts at the panel's 14 px inset, or 10 px after the Back button when there is one.
  float title_x = panel.x + 14;
  if (back) {
    draw_pill_button(*back, back_label, back_hovered);
    title_x = back->x + back->width + 10;
  }
  text(title, colors.text, title_x, panel.y + 32.24F);
  fill({panel.x + 1, panel.y + 52, panel.width - 2, 1}, colors.border, 0);
  draw_close_button(close_hovered, panel.x, panel.y, panel.width);
}

void PalettePainter::draw_page_note(const Rect& panel, float content_top, std::size_t n, const text::TextLayout& note,
                                    gpu::Color color) const {
  text_truncated(note, color, panel.x + 22, std::max(panel.width - 44, 0.0F),
                 content_top + 18.2F + 26.0F * static_cast<float>(n));
}

void PalettePainter::draw_scrollbar(const PaletteScrollbar& bar, float offset, bool dragged) const {
  // The offset is applied to copies, so the scrollbar passed in keeps its unscrolled place.
  Rect track = bar.track;
  Rect thumb = bar.thumb;
  track.y += offset;
  thumb.y += offset;
  // Colours go in without fade(), since the two opacities at the end already carry alpha. The
  // `ui::` is needed because this member's own name hides the free function.
  ui::draw_scrollbar(list.rects, track, colors.track, thumb, dragged ? colors.scroll_thumb_active : colors.scroll_thumb,
                     0.6F * alpha, alpha);
}

void PalettePainter::draw_query_field(const text::TextField& field, const text::TextLayout* placeholder, float x,
                                      float width, float centre_y, bool focused) const {
  draw_field(field, colors.control_text, colors.selected_fill, placeholder, x, width, centre_y, focused);
}

void PalettePainter::draw_field(const text::TextField& field, gpu::Color text_color, gpu::Color selection,
                                const text::TextLayout* placeholder, float x, float width, float centre_y,
                                bool focused) const {
  // The opacity is passed on its own, so the colours stay unfaded here. The struct only points at
  // the ellipsis and the placeholder, which have to live until the call returns.
  TextFieldPaint paint;
  paint.text_color = text_color;
  paint.placeholder_color = colors.text_muted;
  paint.selection_color = selection;
  paint.x = x;
  paint.centre_y = centre_y;
  paint.width = std::max(width, 0.0F);
  paint.opacity = alpha;
  paint.placeholder = placeholder;
  paint.ellipsis = &ellipsis;
  paint.glyph_size = metrics.font_px();
  paint.focused = focused;
  draw_text_field(list, field, paint);
}

// Gives callers elsewhere the same boxes draw_segment_row paints, so positions taken from here
// match the drawn buttons for equal rows and labels.
std::array<Rect, 3> segment_rects_3(const Rect& row, std::span<const text::TextLayout* const, 3> labels) {
  return segment_rects<3>(row, labels);
}

std::array<Rect, 5> segment_rects_5(const Rect& row, std::span<const text::TextLayout* const, 5> labels) {
  return segment_rects<5>(row, labels);
}

}  // namespace quorin::ui
