#pragma once

#include <curl/curl.h>

#include <expected>
#include <string>

namespace quorin::net {

// The few libcurl functions the HTTP agent calls, bound from the library
// the first time a request is made: the program does not load libcurl and
// the TLS and protocol libraries behind it until it goes on the network.
struct CurlLibrary {
  CURLcode (*global_init)(long flags) = nullptr;
  CURL* (*easy_init)() = nullptr;
  CURLcode (*easy_setopt)(CURL* easy, CURLoption option, ...) = nullptr;
  CURLcode (*easy_perform)(CURL* easy) = nullptr;
  CURLcode (*easy_getinfo)(CURL* easy, CURLINFO info, ...) = nullptr;
  const char* (*easy_strerror)(CURLcode code) = nullptr;
  void (*easy_cleanup)(CURL* easy) = nullptr;
  curl_slist* (*slist_append)(curl_slist* list, const char* text) = nullptr;
  void (*slist_free_all)(curl_slist* list) = nullptr;
};

// The bound library, loaded and initialised once per process; an error
// value names what is missing when it cannot be loaded.
std::expected<const CurlLibrary*, std::string> curl_library();

}  // namespace quorin::net
