#pragma once

#include "ops/file_job.h"

namespace quorin::app {

// Whether a transfer row stays in the window's list this frame. A running
// job's row always stays; a finished one stays while the transfer pill is
// shown, 4 s after a completed job and 1.2 s after a cancelled one. A row
// that goes dismisses its finished job from the process-wide list.
bool keep_transfer_row(const ops::FileJob& job, float seconds_since_finished, bool pill_shown);

}  // namespace quorin::app
