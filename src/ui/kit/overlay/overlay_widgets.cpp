/*
 * Turns the shared pieces of dialogs, pop-ups and drop-down lists into rectangle and glyph
 * instances. The functions keep no state: focus, highlight and opacity come in as arguments, and
 * the results are appended to the caller's vector or draw list. Where shapes overlap, the one
 * pushed later has to lie on top, so the order of the pushes is part of the look.
 */
#include "ui/kit/overlay/overlay_widgets.h"

#include <algorithm>

#include "gpu/shapes.h"
#include "ui/kit/paint/text_painting.h"

namespace quorin::ui {

namespace {

using PaletteRole = store::PaletteEntry;

constexpr float kButtonRadius = 6.0F;
// Scales a disabled button's label, and its fill when it is primary: at alpha 1 that fill gets
// 0.82 × 0.45 = 0.369.
constexpr float kDisabledFade = 0.45F;
constexpr float kUnfocusedPrimaryFade = 0.82F;

gpu::RectInstance capsule(gpu::Color color, const Rect& r) {
  // Half the shorter side rounds the ends fully in either orientation: 6 × 80 and 80 × 6 both get
  // radius 3.
  return gpu::rect_instance(color, r.x, r.y, r.width, r.height, std::min(r.width, r.height) / 2);
}

}  // namespace

void draw_modal_panel(std::vector<gpu::RectInstance>& rects, const store::ThemePalette& p, const Rect& r,
                      float alpha) {
  // Goes in before the fill, which covers all but its outer pixel.
  rects.push_back(gpu::rect_instance(gpu::scale_alpha(p[PaletteRole::border], alpha), r.x, r.y, r.width, r.height, 8));
  // Radius 7 is the outer 8 less the 1-px inset, so the ring keeps its width around the corners.
  rects.push_back(gpu::rect_instance(gpu::scale_alpha(p[PaletteRole::bg_float], alpha), r.x + 1, r.y + 1,
                                     r.width - 2, r.height - 2, 7));
}

void draw_dialog_button(gpu::DrawList& list, const store::ThemePalette& p, const Rect& r,
                        const text::TextLayout& label, bool primary, bool focused, float alpha, bool enabled,
                        std::uint16_t pixel_size) {
  const auto fill = [&](PaletteRole entry, float a) {
    list.rects.push_back(
        gpu::rect_instance(gpu::scale_alpha(p[entry], a), r.x, r.y, r.width, r.height, kButtonRadius));
  };
  float label_alpha = alpha;
  if (primary) {
    if (!enabled) {
      // Focus makes no difference here: a disabled primary button looks the same with and without
      // it.
      fill(PaletteRole::accent_tint, kUnfocusedPrimaryFade * alpha * kDisabledFade);
    } else {
      fill(PaletteRole::accent_tint, focused ? alpha : kUnfocusedPrimaryFade * alpha);
    }
  } else if (enabled && focused) {
    // In the remaining cases a secondary button pushes no rectangle, and only its label shows over
    // the panel.
    fill(PaletteRole::accent_wash, alpha);
  }
  if (!enabled) label_alpha = kDisabledFade * alpha;
  const PaletteRole text = primary ? PaletteRole::on_accent_text : PaletteRole::text_2;
  // The label's y lies 68 % down the button: for a top of 100 and a height of 25 that is 117.
  draw_text_centered(list, label, gpu::scale_alpha(p[text], label_alpha), pixel_size, r.x, r.width,
                     r.y + 0.68F * r.height);
}

void draw_scrollbar(std::vector<gpu::RectInstance>& rects, const Rect& track, gpu::Color track_color,
                    const Rect& thumb, gpu::Color thumb_color, float track_alpha, float thumb_alpha) {
  // The track goes in first so that the thumb lies over it.
  rects.push_back(capsule(gpu::scale_alpha(track_color, track_alpha), track));
  rects.push_back(capsule(gpu::scale_alpha(thumb_color, thumb_alpha), thumb));
}

void draw_list_scrollbar(std::vector<gpu::RectInstance>& rects, const store::ThemePalette& p, const ListScrollbar& bar,
                         float alpha) {
  draw_scrollbar(rects, bar.track, p[PaletteRole::scrollbar_track], bar.thumb, p[PaletteRole::scrollbar_thumb],
                 alpha, alpha);
}

void draw_option_pill(gpu::DrawList& list, const store::ThemePalette& p, const Rect& r,
                      const text::TextLayout& label, bool highlighted, float fade, std::uint16_t pixel_size) {
  if (highlighted) {
    list.rects.push_back(gpu::rect_instance(gpu::scale_alpha(p[PaletteRole::accent_wash], fade), r.x, r.y, r.width,
                                            r.height, r.height / 2));
  }
  draw_text_centered(list, label, gpu::scale_alpha(p[PaletteRole::text_2], fade), pixel_size, r.x, r.width,
                     r.y + 0.7F * r.height);
}

void draw_folder_glyph(std::vector<gpu::RectInstance>& rects, gpu::Color color, float cx, float cy) {
  // The tab ends at cy − 2.5, just where the body starts, so a translucent colour is not laid down
  // twice.
  rects.push_back(gpu::rect_instance(color, cx - 6.5F, cy - 5.5F, 6, 3, 1));
  rects.push_back(gpu::rect_instance(color, cx - 6.5F, cy - 2.5F, 13, 8, 2));
}

void draw_network_glyph(std::vector<gpu::RectInstance>& rects, gpu::Color color, float cx, float cy) {
  // The offsets below count from the top left corner of the 16 × 16 box around the centre.
  const float ox = cx - 8, oy = cy - 8;
  gpu::outline_into(color, rects, ox + 3, oy + 1, 10, 7, 1.5F, 2);
  // The stem runs from 8 to 10.5, joining the screen's bottom edge to the bar; the two feet start
  // at 12.7, a pixel below the bar.
  rects.push_back(gpu::rect_instance(color, ox + 7.4F, oy + 8, 1.2F, 2.5F, 0.6F));
  rects.push_back(gpu::rect_instance(color, ox + 2.5F, oy + 10.5F, 11, 1.2F, 0.6F));
  rects.push_back(gpu::rect_instance(color, ox + 2.5F, oy + 12.7F, 3, 3, 0.8F));
  rects.push_back(gpu::rect_instance(color, ox + 10.5F, oy + 12.7F, 3, 3, 0.8F));
}

}  // namespace quorin::ui
