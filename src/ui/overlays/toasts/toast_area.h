#pragma once

namespace quorin::ui {

struct TransferPill;

// The area toasts are laid out in: the window, its bottom raised while the
// transfer pill shows, so toasts stack above the pill. Painting, hit-testing
// and ageing all use it.
struct ToastArea {
  float width = 0;
  float height = 0;
};
ToastArea toast_area(const TransferPill& pill, float window_width, float window_height);

}  // namespace quorin::ui
