/*
 * Works out where the paste-conflict dialog's options, checkbox row and cancel button sit, and how
 * far the dialog shakes. The rectangles all start from the modal rectangle for the window size and
 * `content_height`.
 */
#include "ui/dialogs/paste_conflict_dialog.h"

#include <algorithm>
#include <cmath>

#include "ui/dialogs/modal_geometry.h"

namespace quorin::ui {

namespace {

Rect body_of(const PasteConflictDialog& d, float window_width, float window_height) {
  return modal_body_rect(modal_rect(window_width, window_height, d.content_height));
}

}  // namespace

// As `attention` runs down to 0, `k` rises from 0 to 1 through one and a half swings that shrink
// from 5 pixels to none. At `k` = 1/6 the sine is 1, giving about 4.2.
float paste_conflict_shake_dx(float attention) {
  if (attention <= 0) return 0.0F;
  const float k = std::clamp(1.0F - attention / kConflictShakeSeconds, 0.0F, 1.0F);
  constexpr float kTwoPi = 6.28318531F;
  return (1.0F - k) * 5.0F * std::sin(kTwoPi * 1.5F * k);
}

Rect conflict_option_rect(const PasteConflictDialog& d, float window_width, float window_height, std::size_t i) {
  const Rect body = body_of(d, window_width, window_height);
  return Rect{body.x, body.y + 100 + 53 * static_cast<float>(i), body.width, 46};
}

std::optional<Rect> conflict_apply_all_rect(const PasteConflictDialog& d, float window_width, float window_height) {
  if (!d.question || !d.question->more_follow) return std::nullopt;
  // Index 2 is the third option, so this row starts at body.y + 206 + 46 + 12.
  const Rect last = conflict_option_rect(d, window_width, window_height, 2);
  const float label = d.texts ? text::text_width(d.texts->label_apply_all) : 0.0F;
  return Rect{last.x, last.y + last.height + 12, label + 32, 20};
}

Rect conflict_cancel_batch_rect(const PasteConflictDialog& d, float window_width, float window_height) {
  const float width = dialog_button_width(d.texts ? d.texts->label_cancel_batch : text::TextLayout{});
  return modal_primary_button_rect(modal_rect(window_width, window_height, d.content_height), width);
}

}  // namespace quorin::ui
