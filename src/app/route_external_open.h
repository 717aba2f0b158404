#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "app/app.h"
#include "app/command_line.h"
#include "platform/window/event_loop.h"

namespace quorin::app {

// A folder handed to the program from outside, and optionally an item in it
// to select.
struct ExternalOpenRequest {
  std::string location;
  std::optional<std::string> item;
  bool operator==(const ExternalOpenRequest&) const = default;
};

// What the command line asks to show: for "--open-window=" the folder; for
// "--reveal-window=" the path's parent folder, with the path as the item to
// select. Nothing without either request, or for a path with no parent ("/").
std::optional<ExternalOpenRequest> command_line_target(const std::optional<LaunchEntry>& entry);

// Where a request went: whether it was carried out, and the index of the
// window that shows it.
struct RouteResult {
  bool handled = false;
  std::size_t window = 0;
  bool operator==(const RouteResult&) const = default;
};

// Shows the requested folder: in a tab that already shows it (the
// preferred window's first, then the other windows' in list order; the tab
// is activated and its pane focused), else in a new tab of the preferred
// window, else, with no window at all, in a new window. The item, when
// given, is then selected in that window's focused tab, and the window is
// raised. The preferred index is clamped to the last window. Not handled
// only when the new window could not be made.
RouteResult route_external_open(App& app, platform::EventLoop& loop, const ExternalOpenRequest& request,
                                std::size_t preferred);

}  // namespace quorin::app
