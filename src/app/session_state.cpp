#include "app/session_state.h"

#include "app/app_command.h"
#include "ui/window/ui_state_snapshot.h"

namespace quorin::app {

store::WindowGeometry window_geometry(const AppWindow& window) {
  store::WindowGeometry geometry;
  const platform::Window& w = *window.window;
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
  for (const auto& w : app.windows) {
    store::SessionWindow record = ui::session_window(w->ui);
    record.geometry = window_geometry(*w);
    session.windows.push_back(std::move(record));
  }
  session.focused = focused_window_index(app);
  return session;
}

}  // namespace quorin::app
