/*
 * Builds the JSON text of a usage ping and the cleaned values that go into it. The texts pass
 * through clean_ping_text, which leaves no quote or backslash, so they are put between quotes
 * without escaping.
 */
#include "app/ping/ping_body.h"

#include <fmt/format.h>

#include "base/app_version.h"
#include "base/text.h"

namespace quorin::app {

namespace {

constexpr std::size_t kPingTextCap = 64;

bool kept_in_ping(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '+' ||
         c == '-' || c == '.' || c == '_';
}

}  // namespace

std::string clean_ping_text(std::string_view text) {
  std::string kept;
  for (const char c : text) {
    // The cap counts kept characters, not those read, so dropped ones use up no room.
    if (kept.size() == kPingTextCap) break;
    if (kept_in_ping(c)) kept.push_back(c);
  }
  return kept;
}

std::string os_release_version(std::string_view os_release) {
  constexpr std::string_view kKey = "VERSION_ID=";
  while (!os_release.empty()) {
    const std::size_t end = os_release.find('\n');
    std::string_view line = base::trim(os_release.substr(0, end));
    // Moves past this line before it is tested, so the continue below cannot loop forever; a last
    // line without a newline leaves nothing.
    os_release = end == std::string_view::npos ? std::string_view() : os_release.substr(end + 1);
    if (!line.starts_with(kKey)) continue;
    line.remove_prefix(kKey.size());
    // The length test keeps a lone quote from counting as both ends. VERSION_ID="12" gives 12.
    if (line.size() >= 2 && (line.front() == '"' || line.front() == '\'') && line.back() == line.front()) {
      line = line.substr(1, line.size() - 2);
    }
    return std::string(line);
  }
  return {};
}

std::string usage_ping_body(const UsagePing& ping, std::string_view os_version) {
  std::string body = fmt::format(
      R"({{"v":1,"id":"{}","app":"{}","ch":"beta","os":"linux","osv":"{}","arch":"x86_64","loc":"{}","first":{})",
      clean_ping_text(ping.id), clean_ping_text(base::kAppVersion), clean_ping_text(os_version),
      clean_ping_text(ping.language), ping.first ? "true" : "false");
  if (ping.previous_version) body += fmt::format(R"(,"prev":"{}")", clean_ping_text(*ping.previous_version));
  body += '}';
  return body;
}

}  // namespace quorin::app
