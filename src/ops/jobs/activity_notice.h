#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "store/activity/activity_entry.h"

namespace quorin::ops {

// What the application loop turns into one toast.
struct ActivityNotice {
  std::optional<std::string> detail;
  std::optional<store::FailureReason> reason;
  std::uint64_t succeeded = 0;
  std::uint64_t failed = 0;
  std::uint64_t extra = 0;
  store::ActivityKind kind = store::ActivityKind::copy;
  // The activity entry the notice reports; none when retention is off and
  // the log keeps nothing.
  std::optional<std::uint64_t> entry;
  bool operator==(const ActivityNotice&) const = default;
};

void push_activity_notice(ActivityNotice notice);
// Everything queued, oldest first; the queue is empty afterwards.
std::vector<ActivityNotice> take_activity_notices();

}  // namespace quorin::ops
