/*
 * Works out where the parts of the name-clash dialog lie, which of them is under a point, how high
 * the dialog wants to be and how far it shakes. Each rect is computed afresh from the window size
 * and the dialog's content height, so nothing is cached. These are resting positions; the painter
 * adds the shake offset itself.
 */
#include "ui/overlays/dialogs/paste_conflict_dialog.h"

#include <algorithm>
#include <cmath>

#include "ui/overlays/dialogs/modal_geometry.h"

namespace quorin::ui {

namespace {

Rect body_of(const PasteConflictDialog& d, float window_width, float window_height) {
  return modal_content_rect(modal_rect(window_width, window_height, d.content_height));
}

}  // namespace

float paste_conflict_shake_dx(float attention) {
  if (attention <= 0) return 0.0F;
  // The seconds left become progress k from 0 to 1. With 0.11 left, k is 0.5 and the sine of one
  // and a half pi is -1, so the offset is 0.5 * 5 * -1 = -2.5 px.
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
  const Rect last = conflict_option_rect(d, window_width, window_height, 2);
  const float label = d.texts ? text::text_width(d.texts->label_apply_all) : 0.0F;
  // The 32 px are the 28 before the label, where the painter starts it, and 4 after it, so box and
  // label both take the click.
  return Rect{last.x, last.y + last.height + 12, label + 32, 20};
}

// Gives 104 + 252 = 356 px, or 388 with the apply-to-all row. The sums repeat the offsets used in
// the rect functions above and must change with them.
float paste_conflict_content_height(const ops::ConflictQuestion& question) {
  // 44 above the body, 60 below it; in the body the third option ends
  // 100 + 2 × 53 + 46 px down, and the apply-to-all row adds 12 + 20.
  constexpr float kBands = 44 + 60;
  constexpr float kOptions = 100 + 2 * 53 + 46;
  constexpr float kApplyAll = 12 + 20;
  return kBands + kOptions + (question.more_follow ? kApplyAll : 0.0F);
}

PasteConflictHit paste_conflict_hit(const PasteConflictDialog& d, float window_width, float window_height, float x,
                                    float y) {
  if (!d.open) return PasteConflictHit::outside;
  // Left and top edges count as inside, right and bottom ones do not, so touching rects never
  // share a point.
  const auto inside = [x, y](const Rect& r) { return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height; };
  if (inside(conflict_cancel_batch_rect(d, window_width, window_height))) return PasteConflictHit::cancel_batch;
  if (const auto box = conflict_apply_all_rect(d, window_width, window_height); box && inside(*box)) {
    return PasteConflictHit::apply_all;
  }
  for (std::uint8_t i = 0; i < 3; ++i) {
    // The cast relies on the first three hit values being numbered like the options.
    if (inside(conflict_option_rect(d, window_width, window_height, i))) return static_cast<PasteConflictHit>(i);
  }
  if (inside(modal_rect(window_width, window_height, d.content_height))) return PasteConflictHit::inside;
  return PasteConflictHit::outside;
}

Rect conflict_cancel_batch_rect(const PasteConflictDialog& d, float window_width, float window_height) {
  // Before the texts are shaped an empty layout stands in, and the minimum width still gives a
  // button.
  const float width = modal_button_width(d.texts ? d.texts->label_cancel_batch : text::TextLayout{});
  return modal_primary_button_rect(modal_rect(window_width, window_height, d.content_height), width);
}

}  // namespace quorin::ui
