/*
 * Draws the top band's three buttons as plain shapes appended to one draw list.
 * draw_top_band_controls takes each button's box from the layout functions, tests the pointer
 * against that same box and hands the result to the button's own painter. Hover therefore covers
 * exactly the area that gets the wash. Nothing is kept between frames: the open states come in
 * with the controls and the badges are read from the activity log on each call.
 */
#include "ui/chrome/topband/top_band_paint.h"

#include <algorithm>
#include <cmath>

#include "base/easing.h"
#include "gpu/shapes.h"
#include "ui/chrome/topband/activity_badges.h"
#include "ui/chrome/topband/top_band.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

namespace {

using PaletteRole = store::PaletteEntry;

constexpr std::size_t kTopBandLayer = 1;

gpu::Color button_icon_colour(const store::ThemePalette& p, bool active) {
  return p[active ? PaletteRole::text : PaletteRole::text_2];
}

void draw_main_menu_button(gpu::DrawList& list, const store::ThemePalette& p, const Rect& r, bool active) {
  if (active) list.rects.push_back(gpu::rect_instance(p[PaletteRole::accent_wash], r.x, r.y, r.width, r.height, 6));
  const gpu::Color colour = button_icon_colour(p, active);
  const float cx = r.x + r.width / 2.0F;
  const float cy = r.y + r.height / 2.0F;
  // Three bars 2 px high on a 5 px pitch: with a whole cy their tops are at cy - 6, cy - 1 and cy
  // + 4, so the icon spans cy - 6 to cy + 6 and stays centred.
  for (int k = -1; k <= 1; ++k) {
    list.rects.push_back(gpu::rect_instance(colour, std::round(cx) - 8.0F,
                                            std::round(cy - 1.0F + 5.0F * static_cast<float>(k)), 16, 2, 1));
  }
}

// A framed window with its left strip filled while the sidebar shows.
void draw_sidebar_toggle(gpu::DrawList& list, const store::ThemePalette& p, const Rect& r, bool hovered,
                         float shown) {
  if (hovered) list.rects.push_back(gpu::rect_instance(p[PaletteRole::accent_wash], r.x, r.y, r.width, r.height, 6));
  const gpu::Color colour = button_icon_colour(p, hovered);
  // 7.5 and 6 are half of the 15 by 12 frame. Rounding keeps the 1 px outline and divider on whole
  // pixels.
  const float x = std::round(r.x + r.width / 2.0F - 7.5F);
  const float y = std::round(r.y + r.height / 2.0F - 6.0F);
  gpu::outline_into(colour, list.rects, x, y, 15, 12, 1, 0);
  const float divider = std::round(x + 5.0F);
  list.rects.push_back(gpu::rect_instance(colour, divider, y, 1, 12, 0));
  const float s = base::smoothstep(std::clamp(shown, 0.0F, 1.0F));
  // The fill stays inside the outline: the divider is 5 px from the left edge, which leaves 4 px
  // at full show and none at zero, where no rectangle is added.
  if (s > 0.001F) list.rects.push_back(gpu::rect_instance(colour, x + 1, y + 1, (divider - x - 1) * s, 10, 0));
}

// A clock with a turning-back arrow; the badges sit at its right.
void draw_activity_button(gpu::DrawList& list, const store::ThemePalette& p, const Rect& r, bool hovered, bool open,
                          const ActivityBadges& badges) {
  if (hovered) list.rects.push_back(gpu::rect_instance(p[PaletteRole::accent_wash], r.x, r.y, r.width, r.height, 6));
  // An open panel brightens the icon but adds no wash, unlike the main-menu button, where open and
  // hovered look the same.
  const gpu::Color colour = button_icon_colour(p, hovered || open);
  const float cx = std::round(r.x + r.width / 2.0F);
  const float cy = std::round(r.height / 2.0F + r.y);
  constexpr float kStroke = 1.265625F;
  // The first two segments share the corner at cy - 1.40625 and form the arrow's head; the third
  // is the clock's upright hand.
  draw_rounded_segment(list, colour, cx - 5.4375F, cy - 4.5F, cx - 5.4375F, cy - 1.40625F, kStroke);
  draw_rounded_segment(list, colour, cx - 5.4375F, cy - 1.40625F, cx - 2.34375F, cy - 1.40625F, kStroke);
  draw_rounded_segment(list, colour, cx, cy - 2.71875F, cx, cy + 0.28125F, kStroke);
  // The slanted hand starts where the upright one ends. It needs a real line, because
  // draw_rounded_segment can only make upright or level boxes.
  list.rects.push_back(gpu::line_instance(colour, cx, cy + 0.28125F, cx + 2.0625F, cy + 1.5F, kStroke));
  list.rects.push_back(gpu::arc_instance(colour, cx, cy, 5.25F, kStroke, 0.0556F, 2.9093F));
  // A radius of half the 5 px side makes a round dot. The two dots lie at equal distances above
  // and below cy, so both can show at once.
  if (badges.unread_failure) list.rects.push_back(gpu::rect_instance(p[PaletteRole::danger], cx + 5, cy - 8.1F, 5, 5, 2.5F));
  if (badges.unread_other) list.rects.push_back(gpu::rect_instance(p[PaletteRole::accent], cx + 5, cy + 3.1F, 5, 5, 2.5F));
}

}  // namespace

void draw_rounded_segment(gpu::DrawList& list, gpu::Color colour, float x0, float y0, float x1, float y1,
                          float width) {
  // The box reaches half a width past both end points, and that half is also the corner radius. A
  // 3 px long stroke 1 px wide thus becomes a 4 by 1 box. The ends may come in either order; a
  // diagonal pair would fill its whole bounding box.
  const float half = width / 2.0F;
  const float left = std::min(x0, x1) - half;
  const float top = std::min(y0, y1) - half;
  list.rects.push_back(gpu::rect_instance(colour, left, top, std::max(x0, x1) + half - left,
                                          std::max(y0, y1) + half - top, half));
}

void draw_top_band_controls(gpu::FrameLayers& frame, const TopBandControls& controls,
                            const store::ThemePalette& palette, float window_width, float row_height) {
  gpu::DrawList& list = frame.layers[kTopBandLayer];
  const float px = controls.pointer_x;
  const float py = controls.pointer_y;
  const Rect menu_button = main_menu_button_rect(row_height);
  draw_main_menu_button(list, palette, menu_button, controls.main_menu_open || holds_point(menu_button, px, py));
  const Rect toggle = sidebar_toggle_rect(row_height);
  draw_sidebar_toggle(list, palette, toggle, holds_point(toggle, px, py), controls.sidebar_open ? 1.0F : 0.0F);
  const Rect activity = activity_button_rect(window_width, row_height);
  draw_activity_button(list, palette, activity, holds_point(activity, px, py), controls.activity_open,
                       current_activity_badges());
}

}  // namespace quorin::ui
