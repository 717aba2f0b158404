/*
 * Gives toasts the window's width and the room reserved for the transfer pill, which alone uses
 * the height.
 */
#include "ui/toasts/toast_area.h"

#include "ui/transfers/transfer_pill.h"
#include "ui/ui_state.h"

namespace quorin::ui {

ToastArea toast_area(const UiState& ui, float window_width, float window_height) {
  return ToastArea{window_width, transfer_pill_reserve(ui.transfer_pill, window_width, window_height)};
}

}  // namespace quorin::ui
