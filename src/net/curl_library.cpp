/*
 * Opens libcurl.so.4 at run time, fills a table of function pointers by name and runs libcurl's
 * global set-up before the table is handed out. The first call to curl_library does this work; its
 * outcome, table or error text, stays in a function-local static, so a failed load is not tried
 * again.
 */
#include "net/curl_library.h"

#include "platform/process/shared_library.h"

namespace quorin::net {

namespace {

struct LoadedCurl {
  platform::SharedLibrary library;
  CurlLibrary api;
};

std::expected<LoadedCurl, std::string> load_curl() {
  auto library = platform::SharedLibrary::open("libcurl.so.4");
  if (!library) return std::unexpected(std::move(library.error()));
  CurlLibrary api;
  // The braced list is built before the loop starts, so all the binds are attempted; the error
  // returned is the first failure in list order.
  for (auto bound : {library->bind(api.global_init, "curl_global_init"),
                     library->bind(api.easy_init, "curl_easy_init"),
                     library->bind(api.easy_setopt, "curl_easy_setopt"),
                     library->bind(api.easy_perform, "curl_easy_perform"),
                     library->bind(api.easy_getinfo, "curl_easy_getinfo"),
                     library->bind(api.easy_strerror, "curl_easy_strerror"),
                     library->bind(api.easy_cleanup, "curl_easy_cleanup"),
                     library->bind(api.slist_append, "curl_slist_append"),
                     library->bind(api.slist_free_all, "curl_slist_free_all")}) {
    if (!bound) return std::unexpected(std::move(bound.error()));
  }
  // Process-wide set-up, once, before any handle is made.
  if (api.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    return std::unexpected(std::string("libcurl.so.4 failed to initialise"));
  }
  // The pointers are valid only while the library stays mapped, so its handle travels with them.
  return LoadedCurl{.library = std::move(*library), .api = api};
}

}  // namespace

std::expected<const CurlLibrary*, std::string> curl_library() {
  // Loaded once and kept to the end: handles made from it must not outlive it.
  static const std::expected<LoadedCurl, std::string> loaded = load_curl();
  if (!loaded) return std::unexpected(loaded.error());
  return &loaded->api;
}

}  // namespace quorin::net
