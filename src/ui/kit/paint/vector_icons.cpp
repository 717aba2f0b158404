/*
 * Draws the built-in icons as strokes, dots, boxes and slices appended to a draw list. A request
 * gets the current UI scale, has its centre snapped for the stroke width at that size, and goes to
 * a pen that holds canvas, colour and stroke. Four group functions are then tried in turn until
 * one knows the icon; if none does, a circular arrow is drawn. Shapes are given in units of a
 * sixteenth of the icon size, with the icon's middle at (8, 8).
 */
#include "ui/kit/paint/vector_icons.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "gpu/shapes.h"
#include "store/settings/display_scale.h"
#include "ui/kit/paint/icon_canvas.h"

namespace quorin::ui {

namespace {

using Pt = IconPoint;

// One icon's canvas with the icon's stroke width as the default.
class IconPen {
 public:
  // One icon unit is `size / 16` pixels, so at 24 px a length of 4 units covers 6 px.
  IconPen(gpu::DrawList& list, gpu::Color color, float cx, float cy, float size)
      : list_(list), canvas_{.scale = size / 16, .centre_x = cx, .centre_y = cy, .colour = color},
        w_(icon_stroke(size)) {}

  float s() const { return canvas_.scale; }
  float w() const { return w_; }

  // For horizontal and vertical strokes, which is what the icons below pass here; slanted ones go
  // through `line`.
  void axis_line(Pt a, Pt b, std::optional<float> width = std::nullopt) {
    icon_line(list_, canvas_, a, b, width.value_or(w_));
  }
  void line(Pt a, Pt b, std::optional<float> width = std::nullopt) {
    icon_line_any(list_, canvas_, a, b, width.value_or(w_));
  }
  // Takes points already in pixels, unlike the other strokes, which take icon units.
  void line_px(Pt pa, Pt pb) {
    list_.rects.push_back(gpu::line_instance(canvas_.colour, pa.x, pa.y, pb.x, pb.y, w_));
  }
  void dot(Pt p, float diameter) { icon_dot(list_, canvas_, p, diameter); }
  void ring(Pt p, float r) { icon_half_arc(list_, canvas_, p, r, w_); }
  void box(Pt p, float width, float height, float radius) {
    icon_round_rect(list_, canvas_, p, width, height, radius, w_);
  }
  void bar(Pt p, float width, float radius) { icon_bar(list_, canvas_, p, width, radius); }
  // `tip` is in icon units and should lie on the arc's radius of 4.5 units, as both callers' tips
  // do. The angles are in radians.
  void circular_arrow(float direction, Pt tip, float head_angle) {
    const float sc = canvas_.scale;
    list_.rects.push_back(
        gpu::arc_instance(canvas_.colour, canvas_.centre_x, canvas_.centre_y, 4.5f * sc, w_, direction, 2.617994f));
    const Pt t = icon_point(canvas_, tip);
    // Two barbs of 3.2 units leave the tip, each turned 0.75 rad (about 43°) to one side of
    // `head_angle`.
    for (float a : {head_angle - 0.75f, head_angle + 0.75f}) {
      line_px(t, {t.x + 3.2f * sc * std::cos(a), t.y + 3.2f * sc * std::sin(a)});
    }
  }
  // Fills a triangle with thin horizontal slices. It is 9 units high and 8 wide, from 3.5 units
  // left of the centre to its point 4.5 units right of it.
  void play_triangle(float scale) {
    const float sc = canvas_.scale;
    const float cx = canvas_.centre_x;
    const float cy = canvas_.centre_y;
    const float m = 4.5f * sc;
    const float x0 = cx - 3.5f * sc;
    const float y0 = cy - m;
    const float full = m + 3.5f * sc;
    // Holds for a size of zero or less, and keeps the division by `m` below from meeting zero.
    if (x0 >= cx + m) return;
    const float k = std::max(scale, 0.5f);
    // One device pixel per slice at every scale.
    const float t = 1.0f / k;
    // Slices lie about 0.35 device pixels apart but are a whole one high, so they overlap and
    // leave no gaps. At size 16 and scale 1 that is 9 / 0.35, rounded up to 26 slices. The 0.05
    // floor takes over above scale 7.
    int n = static_cast<int>(std::ceil(2 * m / std::max(0.05f, 0.35f / k)));
    if (n < 9) n = 8;
    // Bounds the instances one icon can add. At size 160 and scale 1, 258 slices become 240, still
    // only 0.375 px apart.
    n = std::min(n, 240);
    for (int i = 0; i < n; ++i) {
      // Samples the middle of each step, so the slices are symmetric about the centre and none
      // falls on the corners, where the width is 0.
      const float y = y0 + (static_cast<float>(i) + 0.5f) * 2 * m / static_cast<float>(n);
      const float width = (1 - std::abs(y - cy) / m) * full;
      if (width <= 0) continue;
      gpu::RectInstance slice = gpu::rect_instance(canvas_.colour, x0, y - t / 2, width, t, 0);
      // Slices differ by fractions of a pixel, so snapping is switched off for them.
      slice.snap = 0;
      list_.rects.push_back(slice);
    }
  }

 private:
  gpu::DrawList& list_;
  IconCanvas canvas_;
  float w_;
};

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
float round_away(float v) { return std::round(v); }

// Arrows and chevrons: true when `icon` is one of them.
bool draw_arrow_icon(IconPen& p, VectorIcon icon) {
  // Returning false passes the icon on to the next group, so a new icon needs a case in just one
  // of the groups.
  switch (icon) {
    case VectorIcon::ArrowLeft:
      p.axis_line({3.5f, 8}, {12.5f, 8});
      p.line({3.5f, 8}, {7.5f, 4});
      p.line({3.5f, 8}, {7.5f, 12});
      return true;
    case VectorIcon::ArrowRight:
      p.axis_line({3.5f, 8}, {12.5f, 8});
      p.line({12.5f, 8}, {8.5f, 4});
      p.line({12.5f, 8}, {8.5f, 12});
      return true;
    case VectorIcon::ArrowUp:
      p.axis_line({8, 3.5f}, {8, 12.5f});
      p.line({8, 3.5f}, {4, 7.5f});
      p.line({8, 3.5f}, {12, 7.5f});
      return true;
    case VectorIcon::ArrowDown:
      p.axis_line({8, 3.5f}, {8, 12.5f});
      p.line({8, 12.5f}, {4, 8.5f});
      p.line({8, 12.5f}, {12, 8.5f});
      return true;
    case VectorIcon::ChevronDown:
      p.line({4.5f, 6.25f}, {8, 9.75f});
      p.line({8, 9.75f}, {11.5f, 6.25f});
      return true;
    case VectorIcon::ChevronRight:
      p.line({6.25f, 4.5f}, {9.75f, 8});
      p.line({9.75f, 8}, {6.25f, 11.5f});
      return true;
    case VectorIcon::DoubleChevronRight:
      p.line({3.5f, 5}, {6.5f, 8});
      p.line({6.5f, 8}, {3.5f, 11});
      p.line({9, 5}, {12, 8});
      p.line({12, 8}, {9, 11});
      return true;
    case VectorIcon::DownloadToTray:
      p.axis_line({8, 3}, {8, 10});
      p.line({8, 10}, {4.5f, 6.5f});
      p.line({8, 10}, {11.5f, 6.5f});
      p.axis_line({3.5f, 13}, {12.5f, 13});
      return true;
    default:
      return false;
  }
}

// Marks of buttons and menus: true when `icon` is one of them.
bool draw_mark_icon(IconPen& p, VectorIcon icon) {
  switch (icon) {
    case VectorIcon::Plus:
      p.axis_line({4, 8}, {12, 8});
      p.axis_line({8, 4}, {8, 12});
      return true;
    case VectorIcon::Cross:
      p.line({4.5f, 4.5f}, {11.5f, 11.5f});
      p.line({11.5f, 4.5f}, {4.5f, 11.5f});
      return true;
    case VectorIcon::Check:
      p.line({3.5f, 8.5f}, {6.5f, 11.5f});
      p.line({6.5f, 11.5f}, {12.5f, 5});
      return true;
    case VectorIcon::Magnifier:
      p.ring({7, 7}, 4);
      // The handle starts 2.9 units right of and below the ring's centre, about 4.1 away, so it
      // meets the ring of radius 4 without crossing the lens.
      p.line({9.9f, 9.9f}, {13.2f, 13.2f});
      return true;
    case VectorIcon::ThreeBars:
      for (float y : {4.5f, 8.0f, 11.5f}) p.axis_line({3.5f, y}, {12.5f, y});
      return true;
    case VectorIcon::ThreeDots:
      // The floor keeps dots visible in small icons: at size 8 the diameter would be 1.1 px and
      // becomes 1.6.
      for (float x : {4.0f, 8.0f, 12.0f}) p.dot({x, 8}, std::max(1.6f, 2.2f * p.s()));
      return true;
    case VectorIcon::RotateCounterClockwise:
      // Mirrors the fallback arrow in `draw_vector_icon_at_scale` about x = 8, in both arc
      // direction and tip. The head angle is a full turn above 3.4034, which makes no difference
      // to its sine and cosine.
      p.circular_arrow(3 * gpu::kPi / 4, {9.164688f, 3.6533346f}, 9.686578f);
      return true;
    default:
      return false;
  }
}

// What file commands show: true when `icon` is one of them.
bool draw_edit_icon(IconPen& p, VectorIcon icon) {
  switch (icon) {
    case VectorIcon::Copy:
      // Only the top and left edges of the rear sheet are drawn, as the front one would cover the
      // rest.
      p.axis_line({3.5f, 3.5f}, {10, 3.5f});
      p.axis_line({3.5f, 3.5f}, {3.5f, 10});
      p.box({6, 6}, 7, 7, 1.5f);
      return true;
    case VectorIcon::Scissors:
      p.ring({4.8f, 11.5f}, 1.9f);
      p.ring({11.2f, 11.5f}, 1.9f);
      p.line({6.2f, 10}, {11.5f, 3});
      p.line({9.8f, 10}, {4.5f, 3});
      return true;
    case VectorIcon::Clipboard:
      p.box({4, 3.5f}, 8, 10.5f, 1.5f);
      p.bar({6, 2.2f}, 4, 0.8f);
      return true;
    case VectorIcon::NewFolder: {
      p.bar({2.5f, 2.8f}, 5, 1);
      p.box({2.5f, 4.5f}, 11, 8.5f, 1.5f);
      // The plus inside the folder is thinner than the outline, 1.36 px against 1.6 at size 16,
      // but never below 1 px.
      const float thin = std::max(1.0f, 0.85f * p.w());
      p.axis_line({6.2f, 8.75f}, {9.8f, 8.75f}, thin);
      p.axis_line({8, 6.95f}, {8, 10.55f}, thin);
      return true;
    }
    case VectorIcon::Pencil:
      // The body is a single thick stroke, 2.8 px at size 16; the thin one after it makes the
      // point.
      p.line({4.8f, 11.2f}, {11.5f, 4.5f}, std::max(2.2f, 2.8f * p.s()));
      p.line({3, 13}, {4.6f, 11.4f}, std::max(1.0f, 0.9f * p.w()));
      return true;
    case VectorIcon::TrashCan:
      p.axis_line({3.5f, 4.5f}, {12.5f, 4.5f});
      p.axis_line({6.6f, 2.8f}, {9.4f, 2.8f});
      p.box({4.5f, 6}, 7, 7.5f, 1.2f);
      return true;
    default:
      return false;
  }
}

// Media and settings: true when `icon` is one of them.
bool draw_media_icon(IconPen& p, VectorIcon icon, float scale) {
  switch (icon) {
    case VectorIcon::Play:
      p.play_triangle(scale);
      return true;
    case VectorIcon::MusicNote:
      // The head is 4 units wide at normal sizes and so reaches x = 8.3, just past the stem at
      // 8.1, which joins the two.
      p.dot({6.3f, 11.6f}, std::max(2.4f, 4 * p.s()));
      p.axis_line({8.1f, 11.6f}, {8.1f, 3.5f});
      p.line({8.1f, 3.5f}, {11.8f, 6.5f});
      return true;
    case VectorIcon::Speaker:
      p.axis_line({3.5f, 6.5f}, {3.5f, 9.5f});
      p.axis_line({3.5f, 6.5f}, {5.5f, 6.5f});
      p.axis_line({3.5f, 9.5f}, {5.5f, 9.5f});
      p.line({5.5f, 6.5f}, {9, 3.5f});
      p.line({5.5f, 9.5f}, {9, 12.5f});
      p.axis_line({9, 3.5f}, {9, 12.5f});
      p.line({11.5f, 6}, {12.5f, 8});
      p.line({12.5f, 8}, {11.5f, 10});
      return true;
    case VectorIcon::Sliders:
      p.axis_line({3.5f, 5.5f}, {12.5f, 5.5f});
      p.axis_line({9.5f, 3.5f}, {9.5f, 7.5f});
      p.axis_line({3.5f, 10.5f}, {12.5f, 10.5f});
      p.axis_line({6, 8.5f}, {6, 12.5f});
      return true;
    default:
      return false;
  }
}

}  // namespace

// Size 16 gives 1.6 px and 24 gives 2.4; below 12 the floor of 1.2 holds.
float icon_stroke(float size) { return std::max(1.2f, 1.6f * size / 16); }

float snap_icon_center(float v, float stroke, float scale) {
  const float k = std::max(scale, 0.5f);
  // The stroke in whole device pixels, at least one; whether it is odd decides where the centre
  // may lie.
  const float n = std::max(1.0f, round_away(stroke * k));
  const float d = v * k;
  const bool odd = std::fmod(n, 2.0f) == 1.0f;
  // For a stroke of 1.6 and a centre of 10.3, scale 1 gives 2 pixels and a centre of 10; scale 2
  // gives 3 pixels, so 20.6 goes to 20.5 and back to 10.25.
  return odd ? (round_away(d - 0.5f) + 0.5f) / k : round_away(d) / k;
}

void draw_vector_icon(gpu::DrawList& list, std::uint8_t kind, gpu::Color color, float cx, float cy, float size) {
  draw_vector_icon_at_scale(list, kind, color, cx, cy, size, store::effective_ui_scale());
}

void draw_vector_icon_at_scale(gpu::DrawList& list, std::uint8_t kind, gpu::Color color, float cx, float cy,
                               float size, float scale) {
  // The same width the pen works out from `size`; the snapping is right only while the two agree.
  const float w = icon_stroke(size);
  IconPen p(list, color, snap_icon_center(cx, w, scale), snap_icon_center(cy, w, scale), size);
  const auto icon = static_cast<VectorIcon>(kind);
  if (draw_arrow_icon(p, icon) || draw_mark_icon(p, icon) || draw_edit_icon(p, icon) ||
      draw_media_icon(p, icon, scale)) {
    return;
  }
  // Rotate clockwise, and any kind not known.
  p.circular_arrow(gpu::kPi / 4, {6.835314f, 3.6533337f}, -0.2617996f);
}

void draw_vector_icon_centered(gpu::DrawList& list, std::uint8_t kind, float x, float y, float width, float height,
                               gpu::Color color, float size) {
  draw_vector_icon(list, kind, color, x + width / 2, y + height / 2, size);
}

}  // namespace quorin::ui
