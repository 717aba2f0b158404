#include "app/ping/usage_ping.h"

#include <fmt/format.h>

#include "app/ping/telemetry_id.h"
#include "app/startup/daily_checks.h"
#include "store/settings/settings_signals.h"
#include "store/settings/settings_table.h"
#include "store/settings/text_settings.h"

namespace quorin::app {

bool usage_ping_due_at_start(const StartupServices& services) {
  return usage_ping_due(store::telemetry(), services.env("DO_NOT_TRACK"), store::last_telemetry_ping(),
                        services.unix_now());
}

void spawn_usage_ping(const StartupServices& services) {
  std::string id = store::telemetry_id();
  if (id.empty()) {
    id = new_telemetry_id(services);
    store::set_telemetry_id(id);
    store::mark_settings_changed();
  }
  UsagePing ping{.id = std::move(id),
                 .previous_version = previous_ping_version(store::telemetry_last_version()),
                 .first = store::last_telemetry_ping() == 0};
  auto started = services.start_thread([ping = std::move(ping)] { usage_ping_main(ping); });
  if (!started) services.exit_log(fmt::format("[ping] failed to spawn thread: {}", started.error()));
}

void usage_ping_main(const UsagePing& ping) {
  (void)ping;
  if (store::telemetry_endpoint().empty()) return;
  // Building and posting the ping are not built yet: with an endpoint set
  // the thread ends here too.
}

}  // namespace quorin::app
