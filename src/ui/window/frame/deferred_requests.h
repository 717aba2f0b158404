#pragma once

#include <functional>

#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// What the window does with each deferred request of its state.
struct DeferredHandlers {
  std::function<void(float width, float height)> window_size;  // logical size
  std::function<void(std::size_t layout)> layout_switch;       // a saved layout's index
  std::function<void()> quit;
  std::function<void()> relaunch;
  std::function<void(const GpuAdapterChoice&)> gpu_adapter;
  std::function<void()> update_check;  // a check the user asked for
  // The files of a drag that left the window; never in a round that quit.
  std::function<void(std::vector<std::string> paths)> drag_out;
};

// Takes the window's deferred requests out in their fixed order (window
// size, layout switch, quit, relaunch, GPU adapter, update check, drag-out) and hands each to its
// handler. A relaunch is not honoured in the same round as a quit and stays
// set. True when a quit or relaunch was honoured, so the caller skips the
// work that would follow (the drag-out then stays set too).
bool run_deferred_requests(UiState& ui, const DeferredHandlers& handlers);

}  // namespace quorin::ui
