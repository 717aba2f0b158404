#pragma once

#include "ui/kit/paint/frame_clock.h"
#include "ui/chrome/transfers/transfer_pill.h"

namespace quorin::ui {

// One frame of the pill, before drawing: new jobs get rows, every row ages
// and follows its job (speed, shown progress), a job running longer than
// 0.4 s expands the pill for 2.8 s, finished rows leave (after 4 s when done
// or 1.2 s when cancelled if the pill expanded by itself, else at once) and
// dismiss their jobs, and the pill appears while it has rows. True while
// the pill has rows or still moves, so that the window keeps drawing.
bool step_transfer_pill(TransferPill& pill, const FrameStep& step);

}  // namespace quorin::ui
