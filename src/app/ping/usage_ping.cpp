/*
 * Decides at start-up whether a usage ping is owed, gathers its facts on the calling thread, and
 * posts it from a thread of its own. spawn_usage_ping fills a UsagePing for usage_ping_main, which
 * adds the system version and hands the body to send_usage_ping. The settings store is the shared
 * state: a ping that counts writes its time and version there, and the next start reads them back.
 */
#include "app/ping/usage_ping.h"

#include <chrono>

#include <fmt/format.h>

#include "app/ping/telemetry_id.h"
#include "app/startup/daily_checks.h"
#include "base/app_version.h"
#include "base/bounded_file.h"
#include "i18n/language.h"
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
  // Both last-ping values are read before the thread starts, because send_usage_ping overwrites
  // them. A stored time of 0 means no ping has counted yet.
  UsagePing ping{.id = std::move(id),
                 .previous_version = previous_ping_version(store::telemetry_last_version()),
                 .first = store::last_telemetry_ping() == 0,
                 .language = std::string(i18n::current_language_code())};
  // The ping moves into the closure, so the thread owns its strings after this function returns.
  auto started = services.start_thread([ping = std::move(ping)] { usage_ping_main(ping); });
  if (!started) services.exit_log(fmt::format("[ping] failed to spawn thread: {}", started.error()));
}

// Trailing slashes go first: "host/stats//" and "host/stats" both give "host/stats/v1/ping".
std::string usage_ping_url(std::string_view endpoint) {
  while (endpoint.ends_with('/')) endpoint.remove_suffix(1);
  return std::string(endpoint) + "/v1/ping";
}

bool send_usage_ping(const net::HttpAgent& agent, std::string_view endpoint, std::string body, std::int64_t now) {
  if (endpoint.empty()) return false;
  if (!agent.post_json(usage_ping_url(endpoint), std::move(body))) return false;
  store::last_telemetry_ping.set(now);
  store::set_telemetry_last_version(std::string(base::kAppVersion));
  store::mark_settings_changed();
  return true;
}

void usage_ping_main(const UsagePing& ping) {
  const std::string endpoint = store::telemetry_endpoint();
  if (endpoint.empty()) return;
  auto os_release = base::read_bounded_file("/etc/os-release", base::FileKind::SystemFile);
  // With neither file readable, the version comes from an empty text and the ping is still
  // attempted.
  if (!os_release) os_release = base::read_bounded_file("/usr/lib/os-release", base::FileKind::SystemFile);
  const std::string os_version = os_release_version(os_release.value_or(""));
  std::string body = usage_ping_body(ping, os_version);
  // Read before the post, so the stored time is when sending began.
  const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::system_clock::now().time_since_epoch()).count();
  (void)send_usage_ping(net::http_api_agent(), endpoint, std::move(body), now);
}

}  // namespace quorin::app
