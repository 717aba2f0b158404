#include "ui/chrome/transfers/transfer_pill_hit.h"

namespace quorin::ui {

namespace {

bool inside(const Rect& r, float x, float y) { return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height; }

}  // namespace

std::optional<TransferPillHit> transfer_pill_hit(const TransferPill& pill, float window_width, float window_height,
                                                 float x, float y) {
  if (!(pill.appear.position >= 0.5F) || pill.rows.empty()) return std::nullopt;
  const Rect r = transfer_pill_rect(pill, window_width, window_height);
  if (!inside(r, x, y)) return std::nullopt;
  if (pill.expansion.position < 0.5F) return TransferPillHit{TransferPillPart::Collapsed, 0};
  if (const auto clear = transfer_pill_clear_button_rect(pill, r); clear && inside(*clear, x, y)) {
    return TransferPillHit{TransferPillPart::ClearFinished, 0};
  }
  const std::size_t first = pill.rows.size() > kTransferRowsShown ? pill.rows.size() - kTransferRowsShown : 0;
  for (std::size_t i = first; i < pill.rows.size(); ++i) {
    const TransferRowButtons buttons = transfer_row_buttons(pill, i, r);
    if (buttons.pause && inside(*buttons.pause, x, y)) return TransferPillHit{TransferPillPart::Pause, i};
    if (inside(buttons.cancel, x, y)) return TransferPillHit{TransferPillPart::Cancel, i};
  }
  return TransferPillHit{TransferPillPart::Expanded, 0};
}

}  // namespace quorin::ui
