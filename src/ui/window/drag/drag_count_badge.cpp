/*
 * Sizes a pill to the measured digits of the dragged path count, then pushes its rectangle and
 * paints the digits in the middle of it.
 */
#include "ui/window/drag/drag_count_badge.h"

#include <algorithm>
#include <string>

#include "gpu/shapes.h"
#include "ui/window/drag/drop_marks_paint.h"
#include "ui/kit/paint/digit_string.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

namespace {

constexpr gpu::Color kNoTargetRed = gpu::Color::from_bytes(0xc0, 0x3a, 0x3a, 0xd0);
constexpr gpu::Color kWhite{0xFFFFFFFFu};

}  // namespace

void draw_drag_count_badge(gpu::DrawList& list, const UiState& ui, const store::ThemePalette& p,
                           std::uint16_t pixel_size, bool no_target) {
  const std::size_t count = ui.pointer.companions.dragged_paths.size();
  if (count == 0) return;
  const std::string digits = std::to_string(count);
  const SharedLabels& labels = ui.shared_labels;
  const float digits_width = digit_string_width(digits, labels.digits, labels.slash);
  // The digits get 8 px of padding on both sides, with a floor of 22 so the pill stays wider than
  // its height of 20. Digits 5 wide would want 21 and get 22; digits 14 wide get 30.
  const float width = std::max(digits_width + 16.0F, 22.0F);
  const float x = static_cast<float>(ui.pointer_x) + 12.0F;
  const float y = static_cast<float>(ui.pointer_y) + 12.0F;
  list.rects.push_back(
      gpu::rect_instance(no_target ? kNoTargetRed : drag_label_box_colour(p), x, y, width, 20.0F, 10.0F));
  // Centring uses the digits' own width, so slack from the 22 px floor is split evenly.
  paint_digit_string(list, digits, labels.digits, labels.slash, no_target ? kWhite : drag_label_text_colour(p),
                     pixel_size, x + (width - digits_width) / 2, y + 14.0F);
}

}  // namespace quorin::ui
