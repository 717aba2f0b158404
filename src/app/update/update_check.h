#pragma once

#include <optional>
#include <string_view>

#include "app/startup/startup_services.h"
#include "net/http_agent.h"
#include "ui/window/intake/update_toasts.h"

namespace quorin::app {

// Starts a check for a newer version: records now as the last check (the
// settings are marked changed, so config.ini keeps it) and starts the check
// on a thread of its own. `manual` tells a check the user asked for from the
// automatic one at start-up. While an update waits for a restart no check
// runs: one the user asked for reports that at once. Returns whether a
// thread started; a thread that cannot start leaves no check, and the next
// due time comes round again.
bool spawn_update_check(bool manual, const StartupServices& services);

// One check against `endpoint`: the manifest is fetched with `agent` (whose
// body cap bounds what is read) and compared with the running version. None
// when there is nothing to show: an automatic check shows only a newer
// version. Without an endpoint nothing goes on the network.
std::optional<ui::UpdateCheckResult> check_for_update(const net::HttpAgent& agent, std::string_view endpoint,
                                                      std::string_view product_website, bool manual);

// Body of the check thread: a check with the API agent and the configured
// addresses, its result posted to the UI thread.
void update_check_main(bool manual);

}  // namespace quorin::app
