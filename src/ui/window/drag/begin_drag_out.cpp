/*
 * Moves a started file drag from the pointer state into the window's drag-out request.
 */
#include "ui/window/drag/begin_drag_out.h"

#include <algorithm>
#include <utility>

#include "fs/locations/location.h"

namespace quorin::ui {

bool begin_drag_out(UiState& ui) {
  PointerState& p = ui.pointer;
  const auto* drag = std::get_if<capture::FileDrag>(&p.capture);
  if (drag == nullptr || !drag->started) return false;
  std::vector<std::string>& paths = p.companions.dragged_paths;
  // all_of is true for an empty list, so emptiness needs its own test.
  if (paths.empty() || !std::ranges::all_of(paths, [](const std::string& path) { return fs::is_real_location(path); })) {
    return false;
  }
  // The exchange hands the paths over and leaves dragged_paths empty for the next drag.
  ui.request_drag_out = std::exchange(paths, {});
  p.capture = DragCapture{};
  take_drag_label(ui);
  return true;
}

bool outside_window(double x, double y, double width, double height) {
  return x < 0 || y < 0 || x >= width || y >= height;
}

}  // namespace quorin::ui
