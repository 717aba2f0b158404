/*
 * Lays out the pop-up above the view button and maps points to its controls. Nothing is stored:
 * view_popup_hit and view_popup_contains both recompute the frame from the toolbar, so their
 * answers agree as long as callers pass the same ToolbarLayout. The dock-side chooser above the
 * details button is hit-tested here too.
 */
#include "ui/chrome/nav/view_popup_layout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "ui/kit/geometry/rect.h"
#include "ui/views/file_view/view_metrics.h"

namespace quorin::ui {

namespace {

constexpr float kSegmentButton = 22.0F;

constexpr std::array<fs::ViewMode, 4> kSegmentModes = {fs::ViewMode::Gallery, fs::ViewMode::Columns,
                                                       fs::ViewMode::Details, fs::ViewMode::Icons};

// A slider 166 wide with five levels has stops 156 / 4 = 39 apart, so a point 90 px in gives
// round(85 / 39) = 2. The early return keeps levels - 1 from being zero or wrapping, and the clamp
// comes before the cast because a negative float has no valid unsigned value.
std::size_t nearest_stop(const Rect& slider, std::size_t levels, float x) {
  if (levels <= 1) return 0;
  const float span = slider.width - 10.0F;
  const float step = span / static_cast<float>(levels - 1);
  const float at = step > 0.0F ? std::round((x - slider.x - 5.0F) / step) : 0.0F;
  return static_cast<std::size_t>(std::clamp(at, 0.0F, static_cast<float>(levels - 1)));
}

}  // namespace

ViewPopupLayout view_popup_layout(const ToolbarLayout& t) {
  const float b = t.view_x + t.view_width;
  const float c = std::clamp(b - 4.0F, 120.0F, 224.0F);
  const float x = b - c;
  const float top = std::max(2.0F, t.button_y - 6.0F - 100.0F);
  const float d = x + 7.0F;
  const float r0 = top + 7.0F;
  // The slider's 29 px inset on each side is the 7 px margin, a 16 px button and a 6 px gap, so
  // moving either button means changing the slider as well.
  return ViewPopupLayout{
      .frame = {x, top, c, 100.0F},
      .view_switch = {d, r0, c - 14.0F, 36.0F},
      .slider = {x + 29.0F, r0 + 44.0F, c - 58.0F, 20.0F},
      .minus = {d, r0 + 46.0F, 16.0F, 16.0F},
      .plus = {x + c - 23.0F, r0 + 46.0F, 16.0F, 16.0F},
      .text_row = {d, r0 + 68.0F, c - 36.0F, 18.0F},
      .settings = {x + c - 23.0F, r0 + 69.0F, 16.0F, 16.0F},
  };
}

ViewPopupHit view_popup_hit(const ToolbarLayout& t, fs::ViewMode mode, float x, float y) {
  const ViewPopupLayout l = view_popup_layout(t);
  if (!touches_point(l.frame, x, y)) return {};
  if (touches_point(l.settings, x, y)) return {ViewPopupElement::Settings};
  if (touches_point(l.view_switch, x, y)) {
    const float d = l.view_switch.x;
    // In a 224 px frame the segments repeat every 206 / 4 = 51.5 px. Each starts 2 px into its
    // share, and a point in such a gap falls through to Inside.
    const float q = (l.frame.width - 18.0F) / 4.0F;
    const float band_top = l.view_switch.y + 2.0F;
    if (y >= band_top && y <= band_top + 32.0F) {
      for (std::size_t i = 0; i < kSegmentModes.size(); ++i) {
        const float left = d + 2.0F + static_cast<float>(i) * q;
        const float right = d + static_cast<float>(i) * q + q;
        if (x >= left && x <= right) return {ViewPopupElement::ViewSwitch, static_cast<std::size_t>(kSegmentModes[i])};
      }
    }
    return {ViewPopupElement::Inside};
  }
  if (touches_point(l.minus, x, y)) return {ViewPopupElement::Minus};
  if (touches_point(l.plus, x, y)) return {ViewPopupElement::Plus};
  if (touches_point(l.slider, x, y)) {
    return {ViewPopupElement::Slider, nearest_stop(l.slider, ui::size_levels_for_view(mode).size(), x)};
  }
  return {ViewPopupElement::Inside};
}

bool view_popup_contains(const ToolbarLayout& t, float x, float y) {
  const Rect r = view_popup_layout(t).frame;
  if (touches_point(r, x, y)) return true;
  const float left = std::min(r.x, t.view_x);
  const float right = std::max(r.x + r.width, t.view_x + t.view_width);
  return x >= left && x <= right && y >= r.y + r.height && y <= t.button_y + kSegmentButton;
}

std::uint8_t dock_button_at(const ToolbarLayout& t, float reveal, float x, float y) {
  // The negated comparisons make a NaN count as not shown.
  if (!(reveal > 0.5F) || !(t.details_width > 0.0F)) return kNoDockSide;
  for (std::uint8_t i = 1; i <= 4; ++i) {
    const Rect button{t.details_x, t.button_y - 26.0F * static_cast<float>(i), kSegmentButton, kSegmentButton};
    if (touches_point(button, x, y)) return static_cast<std::uint8_t>(i - 1);
  }
  return kNoDockSide;
}

std::uint8_t dock_button_of_preview_side(std::uint8_t preview_side) {
  constexpr std::array<std::uint8_t, 4> kButtonOfSide = {2, 3, 1, 0};
  // A side past 3 takes the last entry, button 0.
  return preview_side < kButtonOfSide.size() ? kButtonOfSide[preview_side] : kButtonOfSide.back();
}

}  // namespace quorin::ui
