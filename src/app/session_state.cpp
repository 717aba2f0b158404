/*
 * Builds the session record from the open windows without changing them. session_of walks the
 * window list and joins each window's UI record with what window_geometry reports. It also
 * supplies name_remote, which turns a live window serial and pane id into positions that still
 * mean something after a restart.
 */
#include "app/session_state.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "app/app_command.h"
#include "ui/window/follow/follow_walks.h"
#include "ui/window/state/ui_state_snapshot.h"

namespace quorin::app {

store::WindowGeometry window_geometry(const AppWindow& window) {
  store::WindowGeometry geometry;
  const platform::Window& w = *window.window;
  // Set before the early returns, so a minimised window still records this flag, though no size.
  geometry.maximised = w.is_maximized();
  if (w.is_minimized()) return geometry;
  const auto [width, height] = w.inner_size();
  if (width == 0 || height == 0) return geometry;
  geometry.width = width;
  geometry.height = height;
  geometry.kind = store::GeometryKind::SizeOnly;
  if (const auto position = w.outer_position()) {
    geometry.kind = store::GeometryKind::PositionAndSize;
    geometry.x = position->first;
    geometry.y = position->second;
  }
  return geometry;
}

store::Session session_of(const App& app) {
  store::Session session;
  // A follow of another window's group is kept by that window's place in
  // the list and the group's place in its tree.
  const ui::RemoteGroupNamer name_remote = [&app](std::uint64_t serial,
                                                  std::uint32_t pane_id) -> std::optional<ui::RemoteGroupName> {
    for (std::size_t i = 0; i < app.windows.size(); ++i) {
      if (app.windows[i]->ui.window_serial != serial) continue;
      const std::vector<std::uint32_t> ids = ui::window_group_ids(app.windows[i]->ui);
      const auto at = std::ranges::find(ids, pane_id);
      // The window was found but has no such group, so the follow gets no name and later windows
      // are not tried.
      if (at == ids.end()) return std::nullopt;
      // Pane 9 in the second window, whose ids are 4, 9 and 12, becomes {1, 1}.
      return ui::RemoteGroupName{i, static_cast<std::uint64_t>(at - ids.begin())};
    }
    return std::nullopt;
  };
  // No window is skipped, so the indexes given by name_remote and the focused index also fit
  // session.windows.
  for (const auto& w : app.windows) {
    store::SessionWindow record = ui::session_window(w->ui, name_remote);
    record.geometry = window_geometry(*w);
    session.windows.push_back(std::move(record));
  }
  session.focused = focused_window_index(app);
  return session;
}

}  // namespace quorin::app
