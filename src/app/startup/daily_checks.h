#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorin::app {

// The update check and the usage ping run at most once a day.
inline constexpr std::int64_t kDaySeconds = 86400;

// Nothing talks to the network at start-up before the user has accepted the
// terms at version 3 or later.
bool terms_allow_daily_checks(std::uint32_t agreement_accepted);

// The automatic check is on and has never run, or ran a day or more ago. The
// difference is signed: a clock set back before the last check never makes
// one due.
bool update_check_due(bool auto_check_update, std::int64_t last_update_check, std::int64_t now);

// DO_NOT_TRACK asks for no ping when it holds valid UTF-8 that, trimmed, is
// neither empty nor "0".
bool do_not_track_set(const std::optional<std::string>& value);

// The ping is on, not refused through DO_NOT_TRACK, and none was sent within
// a day either way (a clock set back within a day also holds it back).
bool usage_ping_due(bool telemetry, const std::optional<std::string>& do_not_track, std::int64_t last_ping,
                    std::int64_t now);

// The version a ping reports as the one used before: the last pinged version
// when there is one and it is not the running version.
std::optional<std::string> previous_ping_version(std::string_view last_version);

}  // namespace quorin::app
