#pragma once

#include "app/app.h"

namespace quorin::app {

// From now on a mount or an unmount, or a phone or camera the desktop
// mounts or lets go, posts VolumesChanged through the App's proxy. Without
// the kernel's watch (no mount table to watch) the Storage rows still
// follow the volumes whenever a frame is drawn.
void watch_volumes(App& app);

// VolumesChanged: every window builds its Storage rows anew and redraws.
void volumes_changed(App& app);

}  // namespace quorin::app
