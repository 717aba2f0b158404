/*
 * Turns a command-line request into a folder with an optional item, and shows such a request in a
 * window. command_line_target builds the request; route_external_open picks the window, searching
 * the open ones for a tab on that folder before it adds a tab or makes a window. Sizes depend on
 * the current display, so a window's display is made current before its UI state is worked on.
 */
#include "app/route_external_open.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "app/spawn_window.h"
#include "store/settings/display_scale.h"
#include "ui/window/actions/external_open.h"

namespace quorin::app {

namespace {

// The preferred window first, then the others in list order.
std::vector<std::size_t> search_order(std::size_t count, std::size_t preferred) {
  // With 4 windows and 2 preferred, the order is 2, 0, 1, 3. The preferred index goes in
  // unchecked, so the caller must keep it below count.
  std::vector<std::size_t> order{preferred};
  for (std::size_t i = 0; i < count; ++i) {
    if (i != preferred) order.push_back(i);
  }
  return order;
}

// Activates the first tab, in search order, that shows the location; the
// index of its window, or none when no window shows it.
std::optional<std::size_t> activate_tab_showing(App& app, std::string_view location, std::size_t preferred) {
  for (const std::size_t index : search_order(app.windows.size(), preferred)) {
    AppWindow& w = *app.windows[index];
    make_display_current(w);
    const auto logical = store::to_logical_size(w.width, w.height);
    if (ui::activate_tab_showing(w.ui, location, static_cast<float>(logical.width),
                                 static_cast<float>(logical.height))) {
      return index;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<ExternalOpenRequest> command_line_target(const std::optional<LaunchEntry>& entry) {
  if (!entry) return std::nullopt;
  if (entry->kind == 1) return ExternalOpenRequest{entry->folder, std::nullopt};
  if (entry->kind != 2 || !entry->item) return std::nullopt;
  std::optional<std::string> parent = lexical_parent(*entry->item);
  if (!parent) return std::nullopt;
  return ExternalOpenRequest{std::move(*parent), entry->item};
}

RouteResult route_external_open(App& app, platform::EventLoop& loop, const ExternalOpenRequest& request,
                                std::size_t preferred) {
  if (app.windows.empty()) {
    if (!spawn_window(app, loop, WindowRequest{request.location, request.item})) return RouteResult{false, 0};
    // spawn_window appends the new window, hence the last index, and selects the item itself, so
    // the steps below are not needed.
    return RouteResult{true, app.windows.size() - 1};
  }
  // The list is not empty here, so the subtraction cannot wrap; with 3 windows, 7 becomes 2.
  preferred = std::min(preferred, app.windows.size() - 1);
  std::size_t used = preferred;
  if (const auto shown = activate_tab_showing(app, request.location, preferred)) {
    used = *shown;
  } else {
    // The failed search may have left another window's display current, so the preferred window's
    // is set again before the tab is opened.
    AppWindow& w = *app.windows[preferred];
    make_display_current(w);
    ui::open_in_new_active_tab(w.ui, app.tab_context, request.location);
  }
  AppWindow& w = *app.windows[used];
  make_display_current(w);
  // Both branches above leave the folder's tab focused, which is why the item can be sought in the
  // focused tab.
  if (request.item) ui::reveal_in_focused_tab(w.ui, app.tab_context, *request.item);
  raise_window(w);
  return RouteResult{true, used};
}

}  // namespace quorin::app
