#pragma once

#include <functional>

#include "ui/chrome/transfers/transfer_pill.h"

namespace quorin::ui {

// Appends a row for every listed job the pill has no row for yet, in list
// order; rows are matched by job id, so a job keeps its row.
void add_new_transfer_rows(TransferPill& pill, const std::vector<ops::FileJobRef>& jobs);

// Removes the rows that `drop` picks, keeping the order of the others, and
// dismisses their jobs from the process-wide list (a job still running stays
// there). True when a row went.
bool drop_transfer_rows(TransferPill& pill, const std::function<bool(const TransferRow&)>& drop);

// Whether the row's job has finished (done or cancelled).
bool transfer_row_finished(const TransferRow& row);

}  // namespace quorin::ui
