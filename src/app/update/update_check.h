#pragma once

#include "app/startup/startup_services.h"

namespace quorin::app {

// Starts a check for a newer version: records now as the last check (the
// settings are marked changed, so config.ini keeps it) and starts the check
// on a thread of its own. `manual` tells a check the user asked for from the
// automatic one at start-up. Returns whether the thread started; a thread
// that cannot start leaves no check, and the next due time comes round again.
bool spawn_update_check(bool manual, const StartupServices& services);

// Body of the check thread. Without an update endpoint there is nothing to
// ask, and it returns at once.
void update_check_main(bool manual);

}  // namespace quorin::app
