/*
 * Runs one frame's toast steps in a fixed order: shape, hit-test, tick, then classify what
 * remains. Shaping comes first because the hit test measures shaped texts, and an unshaped toast
 * counts as having no text width.
 */
#include "ui/overlays/toasts/toast_frame.h"

#include <algorithm>

#include "ui/overlays/toasts/toast_layout.h"

namespace quorin::ui {

namespace {

// Both comparisons are strict, so a toast aged exactly its duration still counts as settled.
bool sliding(const Toast& toast) { return toast.age < kToastFadeInSeconds || toast.age > toast.duration; }

}  // namespace

ToastMotion step_toasts(ToastList& list, text::FontContext& fonts, const base::Clock& clock,
                        const ToastFrameArea& area) {
  if (list.toasts.empty()) return ToastMotion::None;
  shape_toasts(list, fonts);
  const bool over =
      area.pointer && toast_hit(list, area.width, area.height, area.pointer->first, area.pointer->second);
  tick_toasts(list, clock, over);
  if (list.toasts.empty()) return ToastMotion::None;
  return std::ranges::any_of(list.toasts, sliding) ? ToastMotion::Sliding : ToastMotion::Counting;
}

}  // namespace quorin::ui
