#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/ping/ping_body.h"
#include "app/startup/startup_services.h"
#include "net/http_agent.h"

namespace quorin::app {

// Whether a ping is due at this start: the ping setting is on, DO_NOT_TRACK
// does not refuse it, and none was sent within a day.
bool usage_ping_due_at_start(const StartupServices& services);

// Makes the installation identity when there is none (the settings are
// marked changed, so config.ini keeps it even when the ping fails), then
// starts the ping on a thread of its own. A thread that cannot start costs
// only this ping: one exit-log line, and start-up goes on.
void spawn_usage_ping(const StartupServices& services);

// Where the ping goes under the statistics endpoint.
std::string usage_ping_url(std::string_view endpoint);

// POSTs the body to the endpoint with `agent`. Only a 2xx answer counts:
// then the time (`now`, seconds since the epoch) and the running version are
// kept as the last ping's, and the settings marked changed. Any failure
// leaves no trace, so the next start tries again. Returns whether it counted.
bool send_usage_ping(const net::HttpAgent& agent, std::string_view endpoint, std::string body, std::int64_t now);

// Body of the ping thread. Without a statistics endpoint there is nothing to
// send to, and it returns at once.
void usage_ping_main(const UsagePing& ping);

}  // namespace quorin::app
