/*
 * Passes the window width through unchanged and takes the height from transfer_pill_reserve, which
 * alone decides the bottom edge.
 */
#include "ui/overlays/toasts/toast_area.h"

#include "ui/chrome/transfers/transfer_pill.h"

namespace quorin::ui {

ToastArea toast_area(const TransferPill& pill, float window_width, float window_height) {
  return ToastArea{window_width, transfer_pill_reserve(pill, window_width, window_height)};
}

}  // namespace quorin::ui
