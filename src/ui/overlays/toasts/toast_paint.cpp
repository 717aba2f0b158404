/*
 * Draws toasts from the newest few in the list, taking geometry from the layout code and opacity
 * from each toast's age. One alpha value drives both the colours and the vertical offset, so
 * fading and sinking stay in step. The toasts should be shaped beforehand, since message and
 * labels come from the stored shapes. Nothing in the list is changed here.
 */
#include "ui/overlays/toasts/toast_paint.h"

#include <algorithm>

#include "gpu/shapes.h"
#include "text/shape_text.h"
#include "ui/kit/paint/label_hover.h"
#include "ui/kit/paint/text_painting.h"
#include "ui/overlays/toasts/toast_layout.h"

namespace quorin::ui {

namespace {

constexpr std::size_t kTopLayer = 3;
constexpr float kSinkPixels = 8.0F;
constexpr float kFirstBaseline = 22.44F;

using PaletteRole = store::PaletteEntry;

gpu::Color kind_color(const store::ThemePalette& p, ToastKind kind) {
  switch (kind) {
    case ToastKind::Accent: return p[PaletteRole::accent];
    case ToastKind::Error: return p[PaletteRole::danger];
    case ToastKind::Neutral: break;
  }
  // Neutral lands here, as would a value outside the enum.
  return p[PaletteRole::text_2];
}

// Each wrapped line of the message on its own baseline, one UI line apart.
void draw_message(gpu::DrawList& list, const text::TextLayout& message, gpu::Color color, std::uint16_t glyph_size,
                  float x, float first_baseline) {
  const float line = text::ui_line_height();
  for (std::size_t n = 0; n < message.runs.size(); ++n) {
    const float baseline = first_baseline + static_cast<float>(n) * line;
    for (const auto& glyph : message.run_glyphs(message.runs[n])) {
      list.glyphs.push_back(glyph_instance(glyph, color, glyph_size, x, baseline));
    }
  }
}

}  // namespace

// Takes the lower of two ramps, so a toast that expires before its fade-in ends does not jump to
// full opacity. With a duration of 2.6 s and a fade-out of 0.22 s, age 2.71 gives 0.11 / 0.22 =
// 0.5.
float toast_alpha(const Toast& toast) {
  const float fade_in = std::clamp(toast.age / kToastFadeInSeconds, 0.0F, 1.0F);
  const float fade_out = toast.age <= toast.duration
                             ? 1.0F
                             : std::clamp((toast.duration + kToastFadeOutSeconds - toast.age) / kToastFadeOutSeconds,
                                          0.0F, 1.0F);
  return std::min(fade_in, fade_out);
}

void paint_toasts(gpu::FrameLayers& frame, const ToastList& list, float area_width, float area_height,
                  const store::ThemePalette& palette, std::uint16_t glyph_size) {
  gpu::DrawList& layer = frame.layers[kTopLayer];
  const gpu::Color text_color = palette.is_light ? palette[PaletteRole::text] : palette[PaletteRole::on_accent_text];
  for (std::size_t i = first_visible_toast(list); i < list.toasts.size(); ++i) {
    const Toast& toast = list.toasts[i];
    const float alpha = toast_alpha(toast);
    // Skipping comes before the hover call, so a toast too faint to see does not occlude the
    // labels beneath it.
    if (alpha <= 0.001F) continue;
    const Rect placed = toast_rect(list, i, area_width, area_height);
    Rect r = placed;
    // At alpha 0.5 the toast is drawn 4 px below its place. Hit-testing uses the unshifted
    // rectangle.
    r.y += (1.0F - alpha) * kSinkPixels;
    occlude_hover(r.x, r.y, r.width, r.height);
    const gpu::Color side = kind_color(palette, toast.kind);

    layer.rects.push_back(gpu::rect_instance(gpu::scale_alpha(palette[PaletteRole::border], alpha), r.x, r.y,
                                             r.width, r.height, 8));
    // The fill is inset by 1 px and its radius is 1 smaller than the border's, which leaves an
    // even 1 px frame around the corners.
    layer.rects.push_back(gpu::rect_instance(gpu::scale_alpha(palette[PaletteRole::bg_float], alpha), r.x + 1,
                                             r.y + 1, r.width - 2, r.height - 2, 7));
    layer.rects.push_back(gpu::rect_instance(gpu::scale_alpha(side, alpha), r.x + 1, r.y + 4, 3, r.height - 8, 1.5F));
    if (toast.shapes) {
      draw_message(layer, toast.shapes->message, gpu::scale_alpha(text_color, alpha), glyph_size, r.x + 17,
                   r.y + kFirstBaseline);
    }
    // The test for a positive duration also protects the division below. For a toast 302 px wide,
    // age 1.3 of 2.6 leaves a bar of 0.5 * 300 = 150 px.
    if (!toast.sticky && toast.age < toast.duration && toast.duration > 0) {
      const float length = std::clamp(1.0F - toast.age / toast.duration, 0.0F, 1.0F) * (r.width - 2);
      if (length > 0.5F) {
        layer.rects.push_back(
            gpu::rect_instance(gpu::scale_alpha(side, alpha * 0.5F), r.x + 1, r.y + r.height - 3, length, 2, 1));
      }
    }
    if (!toast.shapes) continue;
    // Only x is taken from these rectangles; the baseline comes from the shifted r, so labels sink
    // together with the frame.
    const auto [b0, b1] = toast_button_rects(list, i, area_width, area_height);
    const gpu::Color label = gpu::scale_alpha(palette[PaletteRole::accent], alpha);
    // The rectangle follows the button and the text follows the shapes, so both are checked in
    // case a button was set after shaping.
    if (b0 && toast.shapes->button0) {
      draw_text_buffer(layer, *toast.shapes->button0, label, glyph_size, b0->x + 7, r.y + kFirstBaseline);
    }
    if (b1 && toast.shapes->button1) {
      draw_text_buffer(layer, *toast.shapes->button1, label, glyph_size, b1->x + 7, r.y + kFirstBaseline);
    }
  }
}

}  // namespace quorin::ui
