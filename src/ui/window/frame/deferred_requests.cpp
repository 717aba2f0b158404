/*
 * Runs the requests left in the window's state, taking each out before its handler is called, so
 * it runs once and a handler may leave a new one. Quit and relaunch return true at once; requests
 * tested after them stay in the state.
 */
#include "ui/window/frame/deferred_requests.h"

#include <utility>

namespace quorin::ui {

bool run_deferred_requests(UiState& ui, const DeferredHandlers& handlers) {
  if (auto size = std::exchange(ui.request_window_size, std::nullopt)) handlers.window_size(size->first, size->second);
  if (auto layout = std::exchange(ui.request_layout_switch, std::nullopt)) handlers.layout_switch(*layout);
  if (std::exchange(ui.request_quit, false)) {
    handlers.quit();
    return true;
  }
  if (std::exchange(ui.request_relaunch, false)) {
    handlers.relaunch();
    return true;
  }
  if (auto choice = std::exchange(ui.request_gpu_adapter, std::nullopt)) handlers.gpu_adapter(*choice);
  if (std::exchange(ui.request_update_check, false)) handlers.update_check();
  // The paths are taken out even when no drag_out handler is set, which drops the request.
  if (auto paths = std::exchange(ui.request_drag_out, std::nullopt); paths && handlers.drag_out) {
    handlers.drag_out(std::move(*paths));
  }
  return false;
}

}  // namespace quorin::ui
