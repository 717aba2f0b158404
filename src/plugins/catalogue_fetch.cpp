/*
 * Downloads the plug-in catalogue, checks its signature and publishes the outcome for the plug-ins
 * page. start_catalog_fetch decides whether a fetch is due and runs fetch_catalog on a detached
 * thread, which downloads through fetch_https. Failures are published too and replace the stored
 * entries with an empty list.
 */
#include "plugins/catalogue_fetch.h"

#include "base/named_thread.h"
#include "i18n/language.h"
#include "plugins/catalogue_log.h"
#include "plugins/catalogue_parse.h"
#include "plugins/catalogue_state.h"
#include "plugins/plugin_signature.h"
#include "store/settings/text_settings.h"

namespace quorin::plugins {

namespace {

void publish_and_notify(CatalogFetch fetched) {
  // Published before notifying, so a page that wakes at once already reads the new state.
  publish_catalog(std::move(fetched.entries), fetched.status);
  notify_plugin_page();
}

}  // namespace

CatalogSource configured_catalog_source() {
  return {store::plugin_catalog_endpoint(), std::string(kCatalogPublicKeyHex),
          std::string(i18n::current_language_code()), &net::http_api_agent()};
}

std::expected<std::string, FetchError> fetch_https(const net::HttpAgent& agent, std::string_view url,
                                                   std::size_t limit) {
  if (!url.starts_with("https://")) {
    warn_remote("拒绝非 https 的插件源地址");
    return std::unexpected(FetchError::NotHttps);
  }
  std::string body;
  bool too_large = false;
  net::HttpRequest request;
  request.on_head = [&too_large, limit](const net::HttpResponse& head) {
    // An error answer's body is not read at all.
    if (head.status < 200 || head.status >= 300) return false;
    // A declared length over the limit stops the transfer before any of the body is read.
    if (head.content_length && *head.content_length > limit) too_large = true;
    return !too_large;
  };
  const auto response = agent.get_to(
      url,
      [&](std::string_view piece) {
        // Written as a subtraction, which cannot wrap because the body never exceeds the limit.
        // With a limit of 4096 and 4000 bytes held, a piece of 100 is refused as more than the 96
        // left.
        if (piece.size() > limit - body.size()) {
          too_large = true;
          return false;
        }
        body += piece;
        return true;
      },
      request);
  // Tested before the response, since a transfer stopped by the callbacks could otherwise be
  // reported as a transport error.
  if (too_large) {
    warn_remote("插件源响应超过 " + std::to_string(limit) + " 字节上限，已放弃：" + std::string(url));
    return std::unexpected(FetchError::TooLarge);
  }
  if (!response || response->status < 200 || response->status >= 300) return std::unexpected(FetchError::Transport);
  if (body.empty()) return std::unexpected(FetchError::Empty);
  return body;
}

CatalogFetch fetch_catalog(const CatalogSource& source) {
  CatalogFetch result;
  if (source.address.empty()) {
    // No source configured: there is simply nothing on offer, which is not a failure to reach one.
    result.status = CatalogStatus::Loaded;
    return result;
  }
  // From here until the signature check, a plain return leaves the default status, Unreachable.
  if (source.agent == nullptr) return result;
  const auto catalogue = fetch_https(*source.agent, source.address, kCatalogLimit);
  if (!catalogue) return result;
  const auto signature = fetch_https(*source.agent, source.address + ".sig", kSignatureLimit);
  if (!signature) return result;
  // Checked over the exact bytes received and before parsing, so unsigned content never reaches
  // the JSON reader.
  if (!verify_catalog_signature(*catalogue, *signature, source.public_key_hex)) {
    warn_remote("插件源清单验签不通过——整份作废");
    result.status = CatalogStatus::SignatureRejected;
    return result;
  }
  auto entries = parse_catalog(*catalogue, source.language);
  if (!entries) {
    result.status = entries.error();
    return result;
  }
  result.status = CatalogStatus::Loaded;
  result.entries = std::move(*entries);
  return result;
}

void start_catalog_fetch(bool force, CatalogSource source) {
  const CatalogStatus status = catalog_status();
  if (status == CatalogStatus::Loading || (status == CatalogStatus::Loaded && !force)) return;
  // Answered on the calling thread, as fetch_catalog does no network work without an address.
  if (source.address.empty()) {
    publish_and_notify(fetch_catalog(source));
    return;
  }
  // Set before the thread starts, so that a call made meanwhile returns early and the thread's
  // result cannot be overwritten by Loading.
  set_catalog_status(CatalogStatus::Loading);
  notify_plugin_page();
  auto started = base::spawn_named("plugin-catalog", [source = std::move(source)] {
    publish_and_notify(fetch_catalog(source));
  });
  if (!started) {
    warn_remote("插件源清单线程启动失败：" + started.error());
    // The default result is Unreachable with no entries. Without it the status would stay Loading
    // and block later fetches, even forced ones.
    publish_and_notify({});
    return;
  }
  started->detach();
}

void start_catalog_fetch(bool force) { start_catalog_fetch(force, configured_catalog_source()); }

}  // namespace quorin::plugins
