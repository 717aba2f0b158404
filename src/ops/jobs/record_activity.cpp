/*
 * Turns the outcome of an operation into a log entry and a toast notice, then wakes the UI. The
 * entry is added first because the notice carries its id, and the wake comes last so the UI finds
 * both. The returned value tells whether the log kept the entry, not whether a notice was sent.
 */
#include "ops/jobs/record_activity.h"

#include <algorithm>

#include "ops/jobs/activity_notice.h"
#include "ops/jobs/ui_wake.h"
#include "store/activity/activity_log.h"

namespace quorin::ops {

RecordedActivity record_activity(store::ActivityKind kind, std::uint64_t succeeded, std::uint64_t failed,
                                 ActivityPayload payload, const base::Clock& clock) {
  if (succeeded == 0 && failed == 0 && payload.extra == 0) return {};
  if (payload.names.size() > store::kActivityMaxNames) payload.names.resize(store::kActivityMaxNames);
  store::ActivityEntry entry{
      .names = std::move(payload.names),
      .folder = payload.folder.empty() ? std::nullopt : std::optional<std::string>(std::move(payload.folder)),
      .detail = payload.detail,
      .reason = payload.reason,
      .time = std::max<std::int64_t>(clock.unix_seconds(), 0),
      .succeeded = succeeded,
      .failed = failed,
      .extra = payload.extra,
      .kind = kind,
  };
  const std::optional<std::uint64_t> id = store::add_activity_entry(std::move(entry));
  push_activity_notice({
      .detail = std::move(payload.detail),
      .reason = payload.reason,
      .succeeded = succeeded,
      .failed = failed,
      .extra = payload.extra,
      .kind = kind,
      .entry = id,
  });
  wake_ui();
  if (!id) return {};
  return {.recorded = true, .id = *id};
}

RecordedActivity record_activity_counts(store::ActivityKind kind, std::uint64_t succeeded, std::uint64_t failed) {
  return record_activity(kind, succeeded, failed, {});
}

}  // namespace quorin::ops
