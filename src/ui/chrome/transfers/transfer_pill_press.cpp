/*
 * Turns a press into a change of the pill or of a job, after asking the hit test what was pressed.
 * Expanding and collapsing only set the spring's target; the frame step does the moving.
 */
#include "ui/chrome/transfers/transfer_pill_press.h"

#include "ui/chrome/transfers/transfer_pill_hit.h"
#include "ui/chrome/transfers/transfer_pill_rows.h"

namespace quorin::ui {

namespace {

void press_cancel(TransferPill& pill, std::size_t index) {
  TransferRow& row = pill.rows[index];
  if (!transfer_row_finished(row)) {
    row.job->cancel();
    return;
  }
  // The id is copied because removing rows invalidates the row reference.
  const std::uint64_t id = row.job->id;
  drop_transfer_rows(pill, [id](const TransferRow& r) { return r.job && r.job->id == id; });
}

}  // namespace

TransferPillPress transfer_pill_press(TransferPill& pill, float window_width, float window_height, float x, float y) {
  const auto hit = transfer_pill_hit(pill, window_width, window_height, x, y);
  if (!hit) {
    // A pill already collapsing, or less than half open, lets an outside press count as a plain
    // miss.
    if (!(pill.expansion.position > 0.5F && pill.expansion.target > 0.5F)) return TransferPillPress::Missed;
    pill.expansion.target = 0.0F;
    pill.collapse_timer.reset();
    return TransferPillPress::Collapsed;
  }
  switch (hit->part) {
    case TransferPillPart::Collapsed:
      pill.expansion.target = 1.0F;
      // Stops a running countdown from closing the pill the user just opened.
      pill.collapse_timer.reset();
      break;
    case TransferPillPart::Expanded: break;
    case TransferPillPart::ClearFinished: drop_transfer_rows(pill, transfer_row_finished); break;
    case TransferPillPart::Pause:
      if (pill.rows[hit->row].job) pill.rows[hit->row].job->toggle_pause();
      break;
    case TransferPillPart::Cancel:
      if (pill.rows[hit->row].job) press_cancel(pill, hit->row);
      break;
  }
  return TransferPillPress::Taken;
}

}  // namespace quorin::ui
