#pragma once

#include <cstddef>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include "net/http_agent.h"
#include "plugins/catalogue_entry.h"

namespace quorin::plugins {

// The most bytes read of plugins.json and of its signature.
inline constexpr std::size_t kCatalogLimit = 524288;
inline constexpr std::size_t kSignatureLimit = 4096;

// Where the catalogue comes from and how it is checked.
struct CatalogSource {
  std::string address;         // the plugins.json address; empty when none is set
  std::string public_key_hex;  // the Ed25519 key the catalogue must be signed with
  std::string language;        // the UI language code, for `desc`
  const net::HttpAgent* agent = nullptr;
};

// The catalogue address from the settings, the built-in key, the current
// UI language and the shared client for small requests.
CatalogSource configured_catalog_source();

enum class FetchError : std::uint8_t { NotHttps, Transport, TooLarge, Empty };

// A GET of an https address whose body may be at most `limit` bytes. An
// error response, a transport error and an empty body fail; a longer body
// is a failure of its own (never a cut body) and is logged as such.
std::expected<std::string, FetchError> fetch_https(const net::HttpAgent& agent, std::string_view url,
                                                   std::size_t limit);

struct CatalogFetch {
  CatalogStatus status = CatalogStatus::Unreachable;
  std::vector<CatalogEntry> entries;  // empty unless loaded
};

// Fetches the catalogue and its signature, verifies it and reads it. An
// unset address sends no request: the catalogue is loaded and empty.
CatalogFetch fetch_catalog(const CatalogSource& source);

// Starts a fetch on the thread "plugin-catalog" unless one is loading, or
// the catalogue is loaded and `force` is false. The result is published to
// the catalogue state and the page notified. With no address set nothing is
// fetched: the catalogue is loaded and empty at once.
void start_catalog_fetch(bool force, CatalogSource source);
// The same from the configured source (the plug-ins page's call).
void start_catalog_fetch(bool force);

}  // namespace quorin::plugins
