#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/log.h"
#include "ops/transfer/paste_job.h"
#include "ui/window/drag/drag_in.h"
#include "ui/window/state/ui_state.h"

namespace quorin::app {

// What the pump needs from the outside, so tests can stand in for it.
struct DragInPumpContext {
  std::string temp_root;  // the system's temporary directory
  int pid = 0;            // names the staging folders
  // Starts the copy or move; a staging folder is removed once the job has
  // finished.
  std::function<void(ops::PasteRequest request, std::optional<std::string> staging)> start_paste;
  std::function<void(base::LogLevel level, std::string line)> log;
};

// Carries out the window's pending drag-in, if any: promised files are
// first written into a new staging folder (names that climb out of it or
// are absolute refused), then the files are copied, moved or saved into
// the destination, linked there, or (for promised files to be confirmed)
// kept for the drop confirmation menu. True when the window should redraw.
bool drag_in_pump(ui::UiState& ui, ui::DragInShared& shared, const DragInPumpContext& context);

// Starts a paste job and, when the drop was staged, removes the staging
// folder once the job has finished (whatever it left behind goes too).
void spawn_staged_paste(ops::PasteRequest request, std::optional<std::string> staging, ops::Waker waker);

}  // namespace quorin::app
