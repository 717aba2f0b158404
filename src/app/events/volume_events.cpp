#include "app/events/volume_events.h"

#include <cstdio>

#include "app/spawn_window.h"
#include "ui/window/intake/volume_changes.h"

namespace quorin::app {

void watch_volumes(App& app) {
  if (app.mount_watch || !app.proxy) return;
  auto watch = platform::watch_mounts(
      [proxy = app.proxy] { proxy->send(static_cast<std::uint8_t>(UserEvent::VolumesChanged)); });
  if (!watch) {
    std::fprintf(stderr, "[app] mount watch: %s\n", watch.error().c_str());
    return;
  }
  app.mount_watch = std::move(*watch);
}

void volumes_changed(App& app) {
  for (auto& w : app.windows) {
    make_display_current(*w);
    ui::follow_volume_changes(w->ui);
    w->window->request_redraw();
  }
}

}  // namespace quorin::app
