#include "app/update/update_check.h"

#include <fmt/format.h>

#include "base/app_version.h"
#include "base/exit_log.h"
#include "base/version_compare.h"
#include "net/update_manifest.h"
#include "store/settings/settings_signals.h"
#include "store/settings/settings_table.h"
#include "store/settings/text_settings.h"
#include "ui/window/palette_services/palette_openers.h"

namespace quorin::app {

namespace {

using Kind = ui::UpdateCheckResult::Kind;

// A check that could not be made: only a check the user asked for says so.
std::optional<ui::UpdateCheckResult> check_failed(bool manual, std::string_view reason) {
  base::exit_log(fmt::format("[update] check failed: {}", reason));
  if (!manual) return std::nullopt;
  return ui::UpdateCheckResult{Kind::CheckFailed, {}, false};
}

}  // namespace

bool spawn_update_check(bool manual, const StartupServices& services) {
  if (ui::update_staged()) {
    if (manual) ui::post_update_check_result({Kind::Staged, {}, false});
    return false;
  }
  store::last_update_check.set(services.unix_now());
  store::mark_settings_changed();
  return services.start_thread([manual] { update_check_main(manual); }).has_value();
}

std::optional<ui::UpdateCheckResult> check_for_update(const net::HttpAgent& agent, std::string_view endpoint,
                                                      std::string_view product_website, bool manual) {
  if (endpoint.empty()) return manual ? check_failed(manual, "no update endpoint is set") : std::nullopt;
  const auto response = agent.get(net::update_manifest_url(endpoint));
  if (!response) return check_failed(manual, response.error());
  if (response->status < 200 || response->status > 299) {
    return check_failed(manual, fmt::format("HTTP status {}", response->status));
  }
  std::optional<ui::UpdateRecord> record = net::read_update_manifest(response->body, product_website);
  if (!record) return check_failed(manual, "the manifest is not readable");
  if (!base::version_is_newer(record->version, base::kAppVersion)) {
    if (!manual) return std::nullopt;
    return ui::UpdateCheckResult{Kind::UpToDate, {}, false};
  }
  // Updates are announced, never downloaded, run or installed here: the user
  // downloads them. An install, if one is ever added, must first verify a
  // detached Ed25519 signature over the download with a built-in key.
  return ui::UpdateCheckResult{.kind = Kind::Available, .record = std::move(*record), .auto_installing = false};
}

void update_check_main(bool manual) {
  std::optional<ui::UpdateCheckResult> result =
      check_for_update(net::http_api_agent(), store::update_endpoint(), store::product_website(), manual);
  if (result) ui::post_update_check_result(std::move(*result));
}


}  // namespace quorin::app
