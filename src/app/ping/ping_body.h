#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorin::app {

// What one ping tells beside the program's own facts.
struct UsagePing {
  std::string id;                               // the installation identity
  std::optional<std::string> previous_version;  // the version used before an upgrade
  bool first = false;                           // no ping has succeeded before
  std::string language;                         // the UI language's code or pack tag
};

// A text as the ping may carry it: only ASCII letters and digits, space,
// "+", "-", "." and "_" are kept, at most 64 of them; the rest is dropped.
// Nothing in the result needs escaping inside JSON quotes.
std::string clean_ping_text(std::string_view text);

// The system's version for the ping: VERSION_ID of an os-release file's text
// (quotes removed), empty when it has none.
std::string os_release_version(std::string_view os_release);

// The ping's JSON body, members in their fixed order, every text cleaned.
std::string usage_ping_body(const UsagePing& ping, std::string_view os_version);

}  // namespace quorin::app
