/*
 * Paints a card's button row out of rounded rectangles pushed onto a draw list; even the rotate
 * arrows are made of 2 px dots. The row takes five rectangles from media_bar_layout, treats the
 * last as the toggle and slides the other four out of it, drawing a face and then a glyph for
 * each. Push order matters, since ring, fill and glyph overlap.
 */
#include "ui/views/preview/card_toolbar_paint.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "gpu/shapes.h"
#include "store/themes/theme_palette.h"
#include "ui/views/preview/card_controls.h"
#include "ui/views/preview/card_palette.h"

namespace quorin::ui {

namespace {

constexpr float kToolbarPi = std::numbers::pi_v<float>;

void toolbar_dot(gpu::DrawList& list, gpu::Color colour, float x, float y) {
  list.rects.push_back(gpu::rect_instance(colour, x - 1.0F, y - 1.0F, 2.0F, 2.0F, 1.0F));
}

gpu::Color toolbar_colour(std::size_t entry, float alpha) {
  return gpu::scale_alpha(store::theme_palette()[entry], alpha);
}

// Three slider bars, each with its knob.
void draw_toggle_glyph(gpu::DrawList& list, const Rect& button) {
  const gpu::Color colour = store::theme_palette()[kCardText];
  const float cx = button.x + button.width / 2.0F;
  const float cy = button.y + button.height / 2.0F;
  constexpr std::array<float, 3> kKnobs{2.5F, -3.0F, 4.0F};
  for (std::size_t i = 0; i < kKnobs.size(); ++i) {
    // Bars sit 5 px apart around the centre: i = 0, 1, 2 gives cy - 5, cy, cy + 5.
    const float y = cy - 5.0F + 5.0F * static_cast<float>(i);
    list.rects.push_back(gpu::rect_instance(colour, cx - 6.5F, y - 0.8F, 13.0F, 1.6F, 0.8F));
    list.rects.push_back(gpu::rect_instance(colour, cx + kKnobs[i] - 1.8F, y - 1.8F, 3.6F, 3.6F, 1.0F));
  }
}

}  // namespace

void draw_button_face(gpu::DrawList& list, const Rect& rect, bool active, float alpha) {
  // The ring is a full rectangle that the fill, pushed after it and inset by 1 px, covers up to
  // its edge. Each inset also takes 1 px off the radius (8, 7, 6), which keeps the corners
  // concentric.
  list.rects.push_back(gpu::rect_instance(toolbar_colour(active ? kCardAccent : kCardButtonRing, alpha), rect.x, rect.y,
                                          rect.width, rect.height, 8.0F));
  list.rects.push_back(gpu::rect_instance(toolbar_colour(kCardPlaceholder, alpha), rect.x + 1.0F, rect.y + 1.0F,
                                          rect.width - 2.0F, rect.height - 2.0F, 7.0F));
  if (active) {
    list.rects.push_back(gpu::rect_instance(toolbar_colour(kCardActiveFace, alpha), rect.x + 2.0F, rect.y + 2.0F,
                                            rect.width - 4.0F, rect.height - 4.0F, 6.0F));
  }
}

void draw_zoom_glyph(gpu::DrawList& list, const Rect& rect, bool plus, bool dimmed, float alpha) {
  const gpu::Color colour = toolbar_colour(dimmed ? kCardTextDim : kCardText, alpha);
  const float cx = rect.x + rect.width / 2.0F;
  const float cy = rect.y + rect.height / 2.0F;
  list.rects.push_back(gpu::rect_instance(colour, cx - 6.5F, cy - 1.0F, 13.0F, 2.0F, 0.0F));
  if (plus) list.rects.push_back(gpu::rect_instance(colour, cx - 1.0F, cy - 6.5F, 2.0F, 13.0F, 0.0F));
}

void draw_rotate_glyph(gpu::DrawList& list, bool clockwise, gpu::Color colour, float centre_x, float centre_y) {
  const float d = clockwise ? 1.0F : -1.0F;
  constexpr float kRadius = 7.0F;
  // Angle of dot i, with y running down and -pi/2 at the top. The arc starts 0.85 rad past the top
  // in the turning direction and stops 0.85 rad short of it, leaving a 1.7 rad gap there. The 18
  // steps are about 0.25 rad, or 1.8 px at radius 7, so the 2 px dots join up.
  const auto at = [&](int i) { return -kToolbarPi / 2.0F + 0.85F * d + (2.0F * kToolbarPi - 1.7F) * d * static_cast<float>(i) / 18.0F; };
  for (int i = 0; i <= 18; ++i) {
    toolbar_dot(list, colour, centre_x + kRadius * std::cos(at(i)), centre_y + kRadius * std::sin(at(i)));
  }
  // The arrowhead at the arc's end: its tip 5 px ahead along the way of
  // travel, its base 7 px across, filled with dots on a grid of fifths.
  const float end = at(18);
  const float ex = centre_x + kRadius * std::cos(end);
  const float ey = centre_y + kRadius * std::sin(end);
  // The derivative of (cos, sin), flipped for a left turn; its length is 1, so the offsets below
  // are in pixels.
  const float tx = -std::sin(end) * d;  // direction of travel
  const float ty = std::cos(end) * d;
  const float nx = -ty;  // across it
  const float ny = tx;
  for (int row = 0; row <= 5; ++row) {
    const float along = 5.0F * static_cast<float>(row) / 5.0F;
    const float half = 3.5F * (1.0F - static_cast<float>(row) / 5.0F);
    const int dots = 5 - row;
    for (int k = 0; k <= dots; ++k) {
      // Row 0 puts 6 dots across 7 px, row 1 puts 5 across 5.6 px: 1.4 px apart either way. The
      // tip row has a single dot, and the test avoids dividing zero by zero there.
      const float across = dots == 0 ? 0.0F : -half + 2.0F * half * static_cast<float>(k) / static_cast<float>(dots);
      toolbar_dot(list, colour, ex + tx * along + nx * across, ey + ty * along + ny * across);
    }
  }
}

void draw_card_toolbar(gpu::DrawList& list, const Rect& card, bool can_rotate, float zoom, float reveal) {
  // Written as negated comparisons so that a NaN size returns too.
  if (!(card.width >= kMinStripCard) || !(card.height >= kMinStripCard)) return;
  const std::array<Rect, 5> buttons = media_bar_layout(card);
  const Rect& toggle = buttons[4];
  // std::clamp would let NaN through, so a reveal that isn't finite counts as closed.
  const float r = std::isfinite(reveal) ? std::clamp(reveal, 0.0F, 1.0F) : 0.0F;
  if (r > 0.01F) {
    const gpu::Color rotate = toolbar_colour(can_rotate ? kCardText : kCardTextDim, r);
    for (std::size_t i = 0; i < 4; ++i) {
      Rect b = buttons[i];
      // At r = 0.5 a button stands halfway between the toggle and its own place, at half opacity;
      // y never changes.
      b.x = toggle.x + (b.x - toggle.x) * r;
      draw_button_face(list, b, false, r);
      const float cx = b.x + b.width / 2.0F;
      const float cy = b.y + b.height / 2.0F;
      switch (i) {
        // The 0.001 tolerance dims the glyph even when rounding leaves the zoom just off 1 or 8.
        case 0: draw_zoom_glyph(list, b, false, zoom <= 1.001F, r); break;
        case 1: draw_zoom_glyph(list, b, true, zoom >= 7.999F, r); break;
        case 2: draw_rotate_glyph(list, false, rotate, cx, cy); break;
        default: draw_rotate_glyph(list, true, rotate, cx, cy); break;
      }
    }
  }
  // Painted last and at full opacity, so the sliding buttons come out from beneath it.
  draw_button_face(list, toggle, false, 1.0F);
  draw_toggle_glyph(list, toggle);
}

}  // namespace quorin::ui
