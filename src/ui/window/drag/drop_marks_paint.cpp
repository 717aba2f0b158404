/*
 * Paints the marks shown during a drag. Colours are read from the palette on each call and given a
 * fixed alpha, so no colour is stored here. Shapes are appended in the order they stack: a wash or
 * box goes into the draw list before the line or text on top of it.
 */
#include "ui/window/drag/drop_marks_paint.h"

#include <algorithm>

#include "gpu/shapes.h"
#include "ui/chrome/window_panes/pane_area_hit.h"
#include "ui/kit/paint/rect_fill.h"
#include "ui/kit/paint/text_painting.h"

namespace quorin::ui {

namespace {

using PaletteRole = store::PaletteEntry;

constexpr float kLabelHeight = 22.0F;
constexpr float kLabelPadding = 12.0F;
constexpr float kLabelMinWidth = 80.0F;

}  // namespace

// Alpha 0x40 is 64 of 255, about a quarter opaque, so what lies under the wash still shows.
gpu::Color drop_highlight_colour(const store::ThemePalette& p) { return p[PaletteRole::accent].with_alpha(0x40); }

gpu::Color drag_label_box_colour(const store::ThemePalette& p) { return p[PaletteRole::bg_float].with_alpha(0xe6); }

gpu::Color drag_label_text_colour(const store::ThemePalette& p) {
  return (p.is_light ? p[PaletteRole::text] : gpu::Color{0xFFFFFFFFu}).with_alpha(0xd9);
}

void draw_drop_zone(gpu::DrawList& list, const Rect& zone, const store::ThemePalette& p) {
  fill_rect(list, drop_highlight_colour(p), zone, 6);
}

void draw_divider_highlight(gpu::DrawList& list, const PaneLayout& layout, const SplitDivider& divider, float x,
                            float y, const store::ThemePalette& p) {
  const Rect& r = divider.rect;
  // The slack is asked for at the pointer's position along the divider: x for a stacked one, y for
  // an upright one.
  const float slack = divider_grab_slack(layout, divider, divider.stacked ? x : y);
  const gpu::Color accent = p[PaletteRole::accent];
  if (divider.stacked) {
    fill_rect(list, drop_highlight_colour(p), Rect{r.x, r.y - slack, r.width, r.height + 2 * slack}, 6);
    // The line is 2 px thick, centred, and stops 4 px short of each end; the max keeps a divider
    // shorter than 8 px from giving a negative length.
    fill_rect(list, accent, Rect{r.x + 4, r.y + r.height / 2 - 1, std::max(r.width - 8, 0.0F), 2}, 1);
  } else {
    fill_rect(list, drop_highlight_colour(p), Rect{r.x - slack, r.y, r.width + 2 * slack, r.height}, 6);
    fill_rect(list, accent, Rect{r.x + r.width / 2 - 1, r.y + 4, 2, std::max(r.height - 8, 0.0F)}, 1);
  }
}

void draw_tab_insert_marker(gpu::DrawList& list, const Rect& pane, float x, float strip_height,
                            const store::ThemePalette& p) {
  // Taking 1 off x centres the 2 px bar on it. A strip 32 px high gives a bar of 24 px, and one
  // under 8 px gives zero height.
  fill_rect(list, p[PaletteRole::accent], Rect{pane.x + x - 1, pane.y + 4, 2, std::max(strip_height - 8, 0.0F)}, 1);
}

Rect drag_label_box(const text::TextLayout& label, float x, float y) {
  // Text 100 px wide gives a box of 124 px; text 40 px wide would give 64 and is raised to 80.
  const float width = std::max(text::text_width(label) + 2 * kLabelPadding, kLabelMinWidth);
  return Rect{x - width / 2, y - kLabelHeight / 2, width, kLabelHeight};
}

void draw_drag_label_box(gpu::DrawList& list, const text::TextLayout& label, float x, float y,
                         const store::ThemePalette& p, std::uint16_t pixel_size) {
  const Rect box = drag_label_box(label, x, y);
  fill_rect(list, drag_label_box_colour(p), box, 6);
  draw_text_buffer(list, label, drag_label_text_colour(p), pixel_size, box.x + kLabelPadding, y + 5.5F);
}

}  // namespace quorin::ui
