/*
 * Decides from the values passed in whether start-up may contact the network and whether a daily
 * task is due. A stored time of 0 means the task never ran, and other times are compared through
 * saturating_difference.
 */
#include "app/startup/daily_checks.h"

#include <limits>

#include "base/app_version.h"
#include "base/text.h"
#include "base/utf8.h"

namespace quorin::app {
namespace {

// a − b, held at the ends of the range: the times come from a file the user
// can edit, so any 64-bit value may turn up.
std::int64_t saturating_difference(std::int64_t a, std::int64_t b) {
  std::int64_t difference = 0;
  if (!__builtin_sub_overflow(a, b, &difference)) return difference;
  // Subtraction overflows only when the signs differ, so the sign of b tells which end was passed:
  // 1 minus the smallest value would exceed the maximum.
  return b < 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

}  // namespace

bool terms_allow_daily_checks(std::uint32_t agreement_accepted) { return agreement_accepted > 2; }

bool update_check_due(bool auto_check_update, std::int64_t last_update_check, std::int64_t now) {
  if (!auto_check_update) return false;
  return last_update_check == 0 || saturating_difference(now, last_update_check) >= kDaySeconds;
}

bool do_not_track_set(const std::optional<std::string>& value) {
  if (!value || !base::is_valid_utf8(*value)) return false;
  const std::string_view trimmed = base::trim(*value);
  return !trimmed.empty() && trimmed != "0";
}

bool usage_ping_due(bool telemetry, const std::optional<std::string>& do_not_track, std::int64_t last_ping,
                    std::int64_t now) {
  if (!telemetry || do_not_track_set(do_not_track)) return false;
  if (last_ping == 0) return true;
  const std::int64_t apart = saturating_difference(now, last_ping);
  // Both signs are tested, so a stored time far in the future does not hold the ping back: 90000
  // seconds ahead gives -90000, which is due, while 500 ahead is not.
  return apart >= kDaySeconds || apart <= -kDaySeconds;
}

std::optional<std::string> previous_ping_version(std::string_view last_version) {
  if (last_version.empty() || last_version == base::kAppVersion) return std::nullopt;
  return std::string(last_version);
}

}  // namespace quorin::app
