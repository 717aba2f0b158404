/*
 * Finds what lies under a point by testing the same boxes the layout functions give. Tests run
 * from the whole pill inwards, and the buttons count only once the pill is at least half expanded.
 * A point on no button falls back to the expanded pill itself.
 */
#include "ui/chrome/transfers/transfer_pill_hit.h"

#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

std::optional<TransferPillHit> transfer_pill_hit(const TransferPill& pill, float window_width, float window_height,
                                                 float x, float y) {
  if (!(pill.appear.position >= 0.5F) || pill.rows.empty()) return std::nullopt;
  const Rect r = transfer_pill_rect(pill, window_width, window_height);
  if (!holds_point(r, x, y)) return std::nullopt;
  if (pill.expansion.position < 0.5F) return TransferPillHit{TransferPillPart::Collapsed, 0};
  if (const auto clear = transfer_pill_clear_button_rect(pill, r); clear && holds_point(*clear, x, y)) {
    return TransferPillHit{TransferPillPart::ClearFinished, 0};
  }
  // Must pick the same first row as the layout does, or rows that are not shown would take hits
  // above the visible ones.
  const std::size_t first = pill.rows.size() > kTransferRowsShown ? pill.rows.size() - kTransferRowsShown : 0;
  for (std::size_t i = first; i < pill.rows.size(); ++i) {
    const TransferRowButtons buttons = transfer_row_buttons(pill, i, r);
    if (buttons.pause && holds_point(*buttons.pause, x, y)) return TransferPillHit{TransferPillPart::Pause, i};
    if (holds_point(buttons.cancel, x, y)) return TransferPillHit{TransferPillPart::Cancel, i};
  }
  return TransferPillHit{TransferPillPart::Expanded, 0};
}

}  // namespace quorin::ui
