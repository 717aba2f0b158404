/*
 * Carries out a window's request for a saved layout and keeps window titles in step with the
 * layout library. A layout already shown elsewhere is raised there, so a switch does not open it
 * in a second window.
 */
#include "app/layout_switch.h"

#include <algorithm>

#include "app/app.h"
#include "app/spawn_window.h"
#include "store/layouts/shared_layouts.h"
#include "ui/window/saved_layouts/active_layout.h"
#include "ui/window/saved_layouts/layout_commands.h"

namespace quorin::app {

void switch_window_layout(App& app, platform::WindowId window, std::size_t layout) {
  const auto asker = std::ranges::find_if(app.windows, [&](const auto& w) { return w->window->id() == window; });
  if (asker == app.windows.end()) return;
  const auto id = store::layout_id_at(layout);
  if (!id) return;
  for (auto& other : app.windows) {
    // The asker itself is skipped, so asking for its own layout goes on to switch_to_layout.
    if (other != *asker && other->ui.active_layout == *id) {
      raise_window(*other);
      return;
    }
  }
  AppWindow& w = **asker;
  make_display_current(w);
  if (ui::switch_to_layout(w.ui, layout, app.tab_context, app.fonts)) w.window->request_redraw();
}

void refresh_window_titles(App& app) {
  const std::uint64_t revision = store::layout_library_revision();
  for (auto& w : app.windows) {
    if (!w->ui.layout_title_dirty && w->title_revision == revision) continue;
    // Both marks are settled before the titles are compared, so an unchanged title is not worked
    // out again next time.
    w->ui.layout_title_dirty = false;
    w->title_revision = revision;
    std::string title = ui::window_title(w->ui);
    if (title == w->title) continue;
    w->window->set_title(title);
    w->title = std::move(title);
  }
}

}  // namespace quorin::app
