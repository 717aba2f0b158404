/*
 * Plain arithmetic for the footer's controls: icon widths, slider positions, label slides and the
 * shrinking of pop-overs. It keeps no state; only the two scaling functions write, in place, to
 * the instances they are handed.
 */
#include "ui/chrome/footer/footer_controls_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/easing.h"

namespace quorin::ui {

namespace {

constexpr std::array<fs::ViewMode, 4> kModeOrder{fs::ViewMode::Gallery, fs::ViewMode::Columns, fs::ViewMode::Details,
                                                 fs::ViewMode::Icons};

int order_index(fs::ViewMode mode) {
  const auto* it = std::find(kModeOrder.begin(), kModeOrder.end(), mode);
  return static_cast<int>(it - kModeOrder.begin());
}

// The anchor stays put: with anchor 100 and scale 0.5, 60 moves to 80.
float toward(float v, float anchor, float scale) { return anchor - (anchor - v) * scale; }

}  // namespace

float vector_icon_width(std::uint8_t kind, float size) {
  constexpr std::array<float, 9> kSpan{0.6F, 0.8F, 1.0F, 1.8F, 8.0F, 8.0F, 7.0F, 3.5F, 9.0F};
  const float f = kind < kSpan.size() ? kSpan[kind] : 9.0F;
  // Stroke plus span, both on a 16 px grid: kind 6 at size 16 gives 1.6 + 7 = 8.6.
  return std::max(size * 1.6F / 16.0F, 1.2F) + f * size / 16.0F;
}

int view_mode_rank(fs::ViewMode mode, std::uint8_t size_class) {
  // Icons is last in the order at 3, so its size classes rank on from there without meeting
  // another mode.
  if (mode == fs::ViewMode::Icons) return 3 + size_class;
  return order_index(mode);
}

float level_slider_x(std::size_t k, std::size_t count, float left, float width) {
  if (count < 2) return left + width / 2.0F;
  const float f = static_cast<float>(k) / static_cast<float>(count - 1);
  // Insets both ends by 5 px: level 2 of 5 on a width of 110 sits at 5 + 0.5 x 100 = 55. The early
  // return above avoids dividing by zero for a single level.
  return left + 5.0F + f * std::max(width - 10.0F, 1.0F);
}

LabelSlide label_slide(float progress, float distance, std::int8_t direction, bool eased) {
  if (!(progress < 0.999F)) return {};
  const float t = std::clamp(progress, 0.0F, 1.0F);
  const float dir = direction < 0 ? -1.0F : 1.0F;
  const float fade = eased ? base::smoothstep(t) : t;
  // The two labels stay one distance apart: at t = 0.25 over 20 px the old one is at -5 and the
  // new one at +15.
  return LabelSlide{.active = true,
                    .old_dy = -t * distance * dir,
                    .old_alpha = 1.0F - fade,
                    .new_dy = (1.0F - t) * distance * dir,
                    .new_alpha = fade};
}

Rect centered_row(const Rect& button, float font_size, float spacing) {
  const float h = std::max(22.0F, font_size + 8.0F * spacing);
  return Rect{button.x, button.y + button.height / 2.0F - h / 2.0F, button.width, h};
}

// An open pop-over shows from a reveal above 0.001, while a closing one stops at 0.01.
bool popover_drawn(bool open, float reveal) { return (open || reveal > 0.01F) && reveal > 0.001F; }

void scale_popover_rects(std::span<gpu::RectInstance> rects, float right, float bottom, float scale) {
  for (gpu::RectInstance& r : rects) {
    r.x = toward(r.x, right, scale);
    r.y = toward(r.y, bottom, scale);
    r.width *= scale;
    r.height *= scale;
    r.radius *= scale;
  }
}

void scale_popover_glyphs(std::span<gpu::GlyphInstance> glyphs, float right, float bottom, float scale) {
  for (gpu::GlyphInstance& g : glyphs) {
    g.x = toward(g.x, right, scale);
    g.y = toward(g.y, bottom, scale);
    const float size = std::round(static_cast<float>(g.pixel_size) * scale);
    // The clamp keeps the rounded size from reaching 0 and within 16 bits.
    g.pixel_size = static_cast<std::uint16_t>(std::clamp(size, 1.0F, 65535.0F));
  }
}

}  // namespace quorin::ui
