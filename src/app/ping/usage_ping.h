#pragma once

#include <optional>
#include <string>

#include "app/startup/startup_services.h"

namespace quorin::app {

// What one ping tells beside the program's own facts.
struct UsagePing {
  std::string id;                               // the installation identity
  std::optional<std::string> previous_version;  // the version used before an upgrade
  bool first = false;                           // no ping has succeeded before
};

// Whether a ping is due at this start: the ping setting is on, DO_NOT_TRACK
// does not refuse it, and none was sent within a day.
bool usage_ping_due_at_start(const StartupServices& services);

// Makes the installation identity when there is none (the settings are
// marked changed, so config.ini keeps it even when the ping fails), then
// starts the ping on a thread of its own. A thread that cannot start costs
// only this ping: one exit-log line, and start-up goes on.
void spawn_usage_ping(const StartupServices& services);

// Body of the ping thread. Without a statistics endpoint there is nothing to
// send to, and it returns at once.
void usage_ping_main(const UsagePing& ping);

}  // namespace quorin::app
