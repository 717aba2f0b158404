/*
 * Paints the side choosers, their fans, their glyphs and the drag ghost by appending rectangles to
 * a draw list. Order matters throughout: what is pushed later lies on top, so a frame goes in
 * before its glyph and a fill before its outline. Colours are read from the current theme palette
 * on each call, and the fan takes its rectangles from the same function as the hit test.
 */
#include "ui/views/gallery/stage_controls_paint.h"

#include <algorithm>
#include <cstddef>

#include "gpu/color.h"
#include "gpu/shapes.h"
#include "store/themes/theme_palette.h"
#include "ui/views/gallery/stage_controls.h"

namespace quorin::ui {

namespace {

using PaletteRole = store::PaletteEntry;

constexpr std::size_t kFileText = 6;  // the palette's file-name entry
constexpr std::size_t kGhostOutline = 43;
constexpr std::size_t kGhostFill = 44;

void push_box(gpu::DrawList& list, gpu::Color c, float x, float y, float w, float h, float radius) {
  list.rects.push_back(gpu::rect_instance(c, x, y, w, h, radius));
}

// The 1-px border is not stroked: a full box in the border colour is covered by a face inset by 1
// px on each side, with a radius smaller by one to follow the corner. The active wash goes over
// the face, so it must come last.
void draw_button_frame(gpu::DrawList& list, const Rect& r, bool active, float alpha) {
  const store::ThemePalette& p = store::theme_palette();
  push_box(list, gpu::scale_alpha(active ? p[PaletteRole::accent] : p[PaletteRole::border], alpha), r.x, r.y, r.width,
       r.height, 8);
  const Rect face{r.x + 1, r.y + 1, r.width - 2, r.height - 2};
  push_box(list, gpu::scale_alpha(p[PaletteRole::bg_content], alpha), face.x, face.y, face.width, face.height, 7);
  if (active) {
    push_box(list, gpu::scale_alpha(p[PaletteRole::accent_wash], alpha), face.x, face.y, face.width, face.height, 6);
  }
}

// The bar inside a fan item that shows which side it stands for.
Rect side_bar(const Rect& r, std::uint8_t side) {
  // In a 22-px item the bar is 14 px long and 4 px thick, 4 px in from the edges. Side 0 and
  // unknown values share the bottom bar.
  switch (side) {
    case 1: return Rect{r.x + 4, r.y + 4, r.width - 8, 4};
    case 2: return Rect{r.x + 4, r.y + 4, 4, r.height - 8};
    case 3: return Rect{r.x + r.width - 8, r.y + 4, 4, r.height - 8};
    default: return Rect{r.x + 4, r.y + r.height - 8, r.width - 8, 4};
  }
}

}  // namespace

void draw_gallery_side_fan(gpu::DrawList& list, const Rect& button, std::uint8_t current, std::uint8_t hovered,
                           float progress) {
  const float p = std::clamp(progress, 0.0F, 1.0F);
  // Skips a fan that is as good as closed, which would only add near-invisible boxes over the
  // button.
  if (p <= 0.01F) return;
  const store::ThemePalette& palette = store::theme_palette();
  const auto rects = gallery_side_fan_rects(button);
  for (std::size_t i = 0; i < rects.size(); ++i) {
    const auto side = static_cast<std::uint8_t>(i);
    Rect r = rects[i];
    // Items slide out from under the button: one that ends at x 260 beside a button at 364 is
    // drawn at 312 when p is 0.5. The same p serves as opacity, so they fade in as they travel.
    r.x = button.x + (r.x - button.x) * p;
    draw_button_frame(list, r, side == hovered, p);
    const Rect bar = side_bar(r, side);
    const gpu::Color c = side == current ? palette[PaletteRole::accent] : palette[PaletteRole::text];
    push_box(list, gpu::scale_alpha(c, p), bar.x, bar.y, bar.width, bar.height, 1);
  }
}

// Draws the frame alone; a glyph has to be pushed afterwards to show on its face.
void draw_gallery_side_button(gpu::DrawList& list, const Rect& button, bool active) {
  draw_button_frame(list, button, active, 1.0F);
}

void draw_strip_side_glyph(gpu::DrawList& list, const Rect& button, std::uint8_t side, bool floating) {
  const store::ThemePalette& p = store::theme_palette();
  const gpu::Color c = floating ? p[PaletteRole::accent] : p[kFileText];
  const Rect in{button.x + 5, button.y + 5, button.width - 10, button.height - 10};
  constexpr float kMark = 3.4F;
  constexpr float kGap = 1.3F;
  // Moves the marks inwards to make room for the 1.5-px edge line that tells a floating strip from
  // a docked one, leaving 3 px between the two.
  const float shift = floating ? 4.5F : 0.0F;
  const bool vertical = side == 2 || side == 3;
  if (!vertical) {
    // Three marks and two 1.3-px gaps fill the inner width: for a 22-px button that is 12 px, so
    // each mark is about 3.13 px wide.
    const float w = (in.width - 2.6F) / 3.0F;
    const float y = side == 1 ? in.y + shift : in.y + in.height - kMark - shift;
    for (int i = 0; i < 3; ++i) push_box(list, c, in.x + static_cast<float>(i) * (w + kGap), y, w, kMark, 1);
    if (floating) {
      const float line_y = side == 1 ? in.y : in.y + in.height - 1.5F;
      push_box(list, gpu::scale_alpha(c, 0.6F), in.x, line_y, in.width, 1.5F, 0.75F);
    }
    return;
  }
  const float h = (in.height - 2.6F) / 3.0F;
  const float x = side == 2 ? in.x + shift : in.x + in.width - kMark - shift;
  for (int i = 0; i < 3; ++i) push_box(list, c, x, in.y + static_cast<float>(i) * (h + kGap), kMark, h, 1);
  if (floating) {
    const float line_x = side == 2 ? in.x : in.x + in.width - 1.5F;
    push_box(list, gpu::scale_alpha(c, 0.6F), line_x, in.y, 1.5F, in.height, 0.75F);
  }
}

void draw_side_drag_ghost(gpu::DrawList& list, const Rect& ghost) {
  constexpr float kRadius = 6.0F;
  constexpr float kOutline = 1.5F;
  constexpr float kFillAlpha = 0.6F;
  const store::ThemePalette& p = store::theme_palette();
  // The fill is translucent so the gallery stays visible beneath it; the outline goes on top at
  // the palette's own opacity.
  push_box(list, gpu::scale_alpha(p[kGhostFill], kFillAlpha), ghost.x, ghost.y, ghost.width, ghost.height, kRadius);
  gpu::outline_into(p[kGhostOutline], list.rects, ghost.x, ghost.y, ghost.width, ghost.height, kOutline, kRadius);
}

void draw_details_side_glyph(gpu::DrawList& list, const Rect& button, bool hidden) {
  const gpu::Color c = store::theme_palette()[kFileText];
  const Rect in{button.x + 5, button.y + 5, button.width - 10, button.height - 10};
  constexpr float kStroke = 1.2F;
  const gpu::Color outline = gpu::scale_alpha(c, 0.55F);
  push_box(list, outline, in.x, in.y, in.width, kStroke, 0);
  push_box(list, outline, in.x, in.y + in.height - kStroke, in.width, kStroke, 0);
  push_box(list, outline, in.x, in.y, kStroke, in.height, 0);
  push_box(list, outline, in.x + in.width - kStroke, in.y, kStroke, in.height, 0);
  // A hidden panel is shown as the empty outline; the text lines are added only when it is
  // visible.
  if (hidden) return;
  constexpr float kInset = 2.4F;
  constexpr float kLine = 1.4F;
  const float top = in.y + kInset;
  // The distance from the first line's top to the last one's, with the line's own thickness taken
  // off so that the bottom inset equals the top one. With 12 px inside, it is 5.8, so the lines
  // start 0, 2.9 and 5.8 px below `top`.
  const float span = in.height - 2.0F * kInset - kLine;
  for (int i = 0; i < 3; ++i) {
    push_box(list, c, in.x + kInset, top + span * static_cast<float>(i) / 2.0F, in.width - 2.0F * kInset, kLine, 0.5F);
  }
}

}  // namespace quorin::ui
