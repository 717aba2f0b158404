/*
 * Starts the kernel and desktop mount watches and refreshes the windows when volumes change. The
 * watch callbacks touch no window: they post VolumesChanged, and volumes_changed does the UI work.
 */
#include "app/events/volume_events.h"

#include <cstdio>

#include "app/spawn_window.h"
#include "fs/devices/device_listing.h"
#include "ui/window/intake/volume_changes.h"

namespace quorin::app {

namespace {

void watch_kernel_mounts(App& app) {
  // A running watch is kept on a repeated call; a failed start leaves this empty, so a later call
  // tries again.
  if (app.mount_watch) return;
  auto watch = platform::watch_mounts(
      [proxy = app.proxy] { proxy->send(static_cast<std::uint8_t>(UserEvent::VolumesChanged)); });
  if (!watch) {
    std::fprintf(stderr, "[app] mount watch: %s\n", watch.error().c_str());
    return;
  }
  app.mount_watch = std::move(*watch);
}

// Phones and cameras are mounted by the desktop, not by the kernel: its
// volume monitor tells when they come and go.
void watch_desktop_devices(App& app) {
  if (app.desktop_mount_watch) return;
  auto watch = platform::watch_desktop_mounts([proxy = app.proxy](std::vector<platform::DesktopMount> mounts) {
    // The new list is handed over before the event is sent, and a false answer sends none.
    if (fs::take_desktop_mounts(mounts)) proxy->send(static_cast<std::uint8_t>(UserEvent::VolumesChanged));
  });
  if (!watch) {
    std::fprintf(stderr, "[app] desktop mount watch: %s\n", watch.error().c_str());
    return;
  }
  app.desktop_mount_watch = std::move(*watch);
}

}  // namespace

void watch_volumes(App& app) {
  // The callbacks use the proxy unchecked, so no watch starts without one.
  if (!app.proxy) return;
  watch_kernel_mounts(app);
  watch_desktop_devices(app);
}

void volumes_changed(App& app) {
  for (auto& w : app.windows) {
    make_display_current(*w);
    ui::follow_volume_changes(w->ui);
    w->window->request_redraw();
  }
}

}  // namespace quorin::app
