#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/clock.h"
#include "store/activity/activity_entry.h"

namespace quorin::ops {

struct ActivityPayload {
  std::vector<std::string> names;  // the first 12 are kept
  std::string folder;
  std::optional<std::string> detail;
  std::optional<store::FailureReason> reason;
  std::uint64_t extra = 0;
};

struct RecordedActivity {
  bool recorded = false;
  std::uint64_t id = 0;
};

// The one way an operation reports: an entry at the front of the activity
// log (trimmed to the retention setting) and a notice for a toast, then the
// UI is woken. Nothing at all when both counts and the extra count are 0
// (an extraction that only passed over special files still reports); with
// retention Off the log is emptied but the toast still comes.
RecordedActivity record_activity(store::ActivityKind kind, std::uint64_t succeeded, std::uint64_t failed,
                                 ActivityPayload payload, const base::Clock& clock = base::system_clock());
RecordedActivity record_activity_counts(store::ActivityKind kind, std::uint64_t succeeded, std::uint64_t failed);

}  // namespace quorin::ops
