/*
 * Lays out and paints the small panels of the top layer: tooltips, the frame rate readout, the
 * memory overlay, the status line and the which-key popup. For the tooltip, the readout and the
 * status line, a placement function computes the rect from the surface size, or returns nothing
 * when there is nothing to show, and the draw function paints from that result. Painting appends
 * to the layer, first a panel's border and fill, then its texts. The readout, the memory overlay
 * and the status line share the bottom left corner, so their offsets depend on one another.
 */
#include <algorithm>
#include <cmath>

#include "gpu/shapes.h"
#include "ui/kit/paint/label_hover.h"
#include "ui/kit/paint/text_painting.h"
#include "ui/overlays/toplayer/top_layer_paint.h"

namespace quorin::ui {

namespace {

using PaletteRole = store::PaletteEntry;

constexpr float kEdge = 6.0F;           // a tooltip keeps this far from the surface's edges
constexpr float kTooltipLine = 20.0F;
constexpr float kSeparatorGap = 9.0F;
constexpr float kCorner = 12.0F;        // the bottom panels' distance from the corners
constexpr float kReadoutAlpha = 0.82F;
constexpr float kStatusAlpha = 0.9F;
constexpr float kWhichKeyAlpha = 0.94F;

void occlude(const Rect& r) { occlude_hover(r.x, r.y, r.width, r.height); }

// The index counts the lines above the separator, so it must lie strictly inside the list: with 3
// lines, 1 and 2 qualify. At 0 or 3 one part would be empty, and the tooltip is laid out as a
// plain one.
bool has_separator(const Tooltip& tip) {
  return tip.kind == TooltipKind::Separated && tip.separator > 0 && tip.separator < tip.lines.size();
}

// 10 px of padding on each side of the text, at least 56 px in all. The status line finds its
// start from this width too, so the two boxes stay apart when it changes.
float readout_box_width(const FrameRateReadout& readout) { return std::max(readout.width + 20.0F, 56.0F); }

}  // namespace

gpu::Color TopLayerPaint::color(PaletteRole entry, float alpha) const {
  return gpu::scale_alpha(palette[entry], alpha);
}

// The fill goes in after the border and 1 px smaller on each side, which leaves the border as a
// rim. Its radius is 1 less so that both curves share a centre.
void TopLayerPaint::panel(const Rect& r, float radius, PaletteRole fill, float alpha) const {
  layer.rects.push_back(gpu::rect_instance(color(PaletteRole::border, alpha), r.x, r.y, r.width, r.height, radius));
  layer.rects.push_back(
      gpu::rect_instance(color(fill, alpha), r.x + 1, r.y + 1, r.width - 2, r.height - 2, radius - 1));
}

std::optional<TooltipPlacement> place_tooltip(const Tooltip& tip, float sw, float sh) {
  // The negated comparison also turns away a NaN progress.
  if (tip.kind == TooltipKind::None || !tip.visible || !(tip.progress > 0.001F) || tip.lines.empty()) {
    return std::nullopt;
  }
  // Cubic ease-out: progress 0.5 gives 1 - 0.5^3 = 0.875. The result is the tooltip's alpha and
  // also drives its slide: (1 - e) * 4 puts it 0.5 px below its final place at that moment.
  const float e = 1.0F - std::pow(1.0F - std::min(tip.progress, 1.0F), 3.0F);
  float widest = 0;
  for (const text::TextLayout& line : tip.lines) widest = std::max(widest, text::text_width(line));
  const float w = widest + 20.0F;
  const float h = static_cast<float>(tip.lines.size()) * kTooltipLine + 14.0F + (has_separator(tip) ? kSeparatorGap : 0);
  if (tip.badge) {
    // Beside the open drop-down, right of it where there is room, else left.
    const float right = tip.anchor_x + tip.anchor_width + kEdge;
    // On an 800 px surface, a 100 px tooltip at an anchor from 600 to 720 would end at 826, past
    // 794, so it goes left to 600 - 6 - 100 = 494.
    const float x = right + w <= sw - kEdge ? right : std::max(kEdge, tip.anchor_x - kEdge - w);
    // The inner max keeps the upper bound from falling below the lower one when the tooltip is
    // taller than the surface; std::clamp requires that order.
    const float y = std::clamp(tip.anchor_y, kEdge, std::max(kEdge, sh - kEdge - h)) + (1.0F - e) * 4.0F;
    return TooltipPlacement{Rect{x, y, w, h}, e};
  }
  const float x = std::max(kEdge, std::min(tip.anchor_x, std::max(kEdge, sw - kEdge - w)));
  const float below = tip.anchor_y + tip.anchor_height + kEdge;
  const float above = tip.anchor_y - kEdge - h;
  // Above is taken when preferred or when below lacks room, unless it would cross the top edge.
  // With sh 600, h 34 and an anchor at 570 of height 20, below ends at 630, past 594, so the
  // tooltip goes to 530.
  const bool go_below = (!tip.prefer_above && below + h <= sh - kEdge) || above < kEdge;
  float y = std::clamp(go_below ? below : above, kEdge, std::max(kEdge, sh - kEdge - h));
  y += (1.0F - e) * 4.0F;
  return TooltipPlacement{Rect{x, y, w, h}, e};
}

float tooltip_baseline(const Tooltip& tip, std::size_t i, float top) {
  const bool after_separator = has_separator(tip) && i >= tip.separator;
  return top + 7.0F + kTooltipLine * static_cast<float>(i) + (after_separator ? kSeparatorGap : 0) + 14.4F;
}

void draw_tooltip(const TopLayerPaint& p, const Tooltip& tip) {
  const auto placed = place_tooltip(tip, p.width, p.height);
  if (!placed) return;
  const Rect& r = placed->rect;
  const float e = placed->ease;
  p.panel(r, 8, PaletteRole::bg_float, e);
  if (has_separator(tip)) {
    // 4.5 is the middle of the 9 px gap; rounding puts the 1 px rule on a whole pixel.
    const float sy = std::round(r.y + 7.0F + kTooltipLine * static_cast<float>(tip.separator) + 4.5F);
    p.layer.rects.push_back(
        gpu::rect_instance(p.color(PaletteRole::border, 0.9F * e), r.x + 10, sy, r.width - 20, 1, 0));
  }
  for (std::size_t i = 0; i < tip.lines.size(); ++i) {
    // A separated tooltip dims the line that starts each part; a plain one
    // dims only its hint line.
    const bool dim = tip.hint_line == i || (has_separator(tip) && (i == 0 || i == tip.separator));
    draw_text_buffer(p.layer, tip.lines[i], p.color(dim ? PaletteRole::text_dim : PaletteRole::text, e),
                     p.glyph_size, r.x + 10, tooltip_baseline(tip, i, r.y));
  }
}

std::optional<Rect> frame_rate_rect(const FrameRateReadout& readout, float sh) {
  if (!readout.text) return std::nullopt;
  // 34 is the box's 22 px height plus the 12 px corner distance.
  return Rect{kCorner, std::round(sh - 34.0F), readout_box_width(readout), 22.0F};
}

void draw_frame_rate(const TopLayerPaint& p, const FrameRateReadout& readout) {
  const auto box = frame_rate_rect(readout, p.height);
  if (!box) return;
  occlude(*box);
  p.panel(*box, 6, PaletteRole::bg_float, kReadoutAlpha);
  const PaletteRole ink = readout.measured ? PaletteRole::on_accent_text : PaletteRole::text_2;
  draw_text_buffer(p.layer, *readout.text, p.color(ink, kReadoutAlpha), p.glyph_size, 22, box->y + 14.96F);
}

void draw_memory_overlay(const TopLayerPaint& p, const MemoryOverlay& overlay) {
  if (overlay.lines.empty()) return;
  // 17 px per line plus 5 px above and below. Three lines give 61; on a 600 px surface the box
  // then runs from 499 to 560, and the readout starts at 566.
  const float height = 17.0F * static_cast<float>(overlay.lines.size()) + 10.0F;
  // Stacked 6 px above where the readout sits.
  const Rect box{kCorner, std::round(p.height - kCorner - 22.0F - 6.0F - height),
                 std::max(overlay.width + 20.0F, 56.0F), height};
  occlude(box);
  p.panel(box, 6, PaletteRole::bg_float, kReadoutAlpha);
  for (std::size_t i = 0; i < overlay.lines.size(); ++i) {
    // A line without a layout is skipped but keeps its slot, since positions come from i.
    if (!overlay.lines[i].layout) continue;
    draw_text_buffer(p.layer, *overlay.lines[i].layout, p.color(PaletteRole::on_accent_text, kReadoutAlpha),
                     p.glyph_size, 22, box.y + 5.0F + 17.0F * static_cast<float>(i) + 12.75F);
  }
}

std::optional<Rect> status_line_rect(const TopLayer& top, float sh) {
  const StatusLine& s = top.status_line;
  if (!s.label) return std::nullopt;
  const float detail = s.detail ? s.detail_width + 8.0F : 0.0F;
  // A shown readout pushes the status line right: with a text 30 wide its box is 56, so this one
  // starts at 56 + 8 + 12 = 76.
  const float x = top.frame_rate.text ? readout_box_width(top.frame_rate) + 8.0F + kCorner : kCorner;
  return Rect{x, std::round(sh - 34.0F), s.label_width + detail + 20.0F, 22.0F};
}

void draw_status_line(const TopLayerPaint& p, const TopLayer& top) {
  const auto box = status_line_rect(top, p.height);
  if (!box) return;
  const StatusLine& s = top.status_line;
  occlude(*box);
  p.panel(*box, 6, PaletteRole::bg_float, kStatusAlpha);
  const float baseline = box->y + 14.96F;
  draw_text_buffer(p.layer, *s.label, p.color(PaletteRole::on_accent_text, kStatusAlpha), p.glyph_size, box->x + 10,
                   baseline);
  if (s.detail) {
    draw_text_buffer(p.layer, *s.detail, p.color(PaletteRole::text_2, kStatusAlpha), p.glyph_size,
                     box->x + 10 + s.label_width + 8, baseline);
  }
}

void draw_which_key(const TopLayerPaint& p, const WhichKeyPopup& popup) {
  if (!popup.title) return;
  float widest_key = 0;
  float row_width = 0;
  for (const VimReferenceRow& row : popup.rows) widest_key = std::max(widest_key, row.keys.width);
  // Needs the final widest_key, hence a second pass over the rows.
  for (const VimReferenceRow& row : popup.rows) row_width = std::max(row_width, 12.0F + widest_key + row.description.width);
  const float w = std::max(popup.title->width, row_width) + 24.0F;
  const float h = 20.0F * static_cast<float>(popup.rows.size()) + 50.0F;
  const Rect box{std::round(p.width - kCorner - w), std::round(p.height - kCorner - h), w, h};
  occlude(box);
  p.panel(box, 8, PaletteRole::bg_float, kWhichKeyAlpha);
  draw_text_buffer(p.layer, popup.title->layout, p.palette[PaletteRole::text_dim], p.glyph_size, box.x + 12,
                   box.y + 25.6F);
  for (std::size_t k = 0; k < popup.rows.size(); ++k) {
    const VimReferenceRow& row = popup.rows[k];
    const float baseline = box.y + 38.0F + 20.0F * static_cast<float>(k) + 13.6F;
    // Keys are right-aligned in their column: widths 10 and 30 start at 32 and 12 and both end at
    // 42. The descriptions then line up at 54, 12 px further.
    draw_text_buffer(p.layer, row.keys.layout, p.color(PaletteRole::on_accent_text, kWhichKeyAlpha), p.glyph_size,
                     box.x + 12 + widest_key - row.keys.width, baseline);
    draw_text_buffer(p.layer, row.description.layout, p.color(PaletteRole::text_2, kWhichKeyAlpha), p.glyph_size,
                     box.x + 24 + widest_key, baseline);
  }
}

}  // namespace quorin::ui
