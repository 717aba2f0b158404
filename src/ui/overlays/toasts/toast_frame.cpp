#include "ui/overlays/toasts/toast_frame.h"

#include "ui/overlays/toasts/toast_layout.h"

namespace quorin::ui {

bool step_toasts(ToastList& list, text::FontContext& fonts, const base::Clock& clock, const ToastFrameArea& area) {
  if (list.toasts.empty()) return false;
  shape_toasts(list, fonts);
  const bool over =
      area.pointer && toast_hit(list, area.width, area.height, area.pointer->first, area.pointer->second);
  tick_toasts(list, clock, over);
  return !list.toasts.empty();
}

}  // namespace quorin::ui
