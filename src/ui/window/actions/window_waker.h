#pragma once

#include "ops/jobs/file_job.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// Wakes the window's frame loop from a job's thread.
inline ops::Waker waker_of(const UiState& ui) {
  return [wake = ui.wake] {
    if (wake && *wake) (*wake)();
  };
}

}  // namespace quorin::ui
