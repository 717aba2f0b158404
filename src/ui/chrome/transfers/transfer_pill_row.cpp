#include "ui/chrome/transfers/transfer_pill_row.h"

namespace quorin::ui {

TransferPillRowLayout transfer_pill_row(const TransferPill& pill, std::size_t index, const Rect& pill_rect,
                                        float pointer_x, float pointer_y) {
  const TransferRowButtons buttons = transfer_row_buttons(pill, index, pill_rect);
  // The buttons sit 4 px below the row's top; a row is 56 px high.
  const float top = buttons.cancel.y - 4.0F;
  TransferPillRowLayout out;
  out.hovered = pointer_x >= pill_rect.x && pointer_x <= pill_rect.x + pill_rect.width && pointer_y >= top &&
                pointer_y < top + 56.0F;
  out.right_column_x = buttons.cancel.x;
  out.action_x = buttons.pause ? buttons.pause->x : buttons.cancel.x;
  return out;
}

}  // namespace quorin::ui
