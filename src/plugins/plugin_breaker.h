#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace quorin::plugins {

// Consecutive failures that disable a plug-in for the rest of the run.
inline constexpr std::uint32_t kTripThreshold = 2;

// The breaker keeps its counts and the tripped set under a lock of its own,
// never held while anything else is locked or waited for, so asking
// `is_tripped` never waits on a plug-in start.
bool is_tripped(std::string_view id);
std::unordered_set<std::string> tripped_plugins();

// One failure of a plug-in (a failed start, or the first failure of one of
// its processes). The second consecutive one trips it: one diagnostic line,
// a rescan (it loses its extensions), the settings marked changed and its
// display name queued as a notice for the UI. Callers hold no lock of the
// plug-in host.
void record_plugin_failure(std::string_view id);
// After a successful session: only consecutive failures count.
void reset_plugin_failures(std::string_view id);
// The user enabled it again: no failures counted, no longer tripped.
void clear_plugin_trip(std::string_view id);
std::uint32_t plugin_failures(std::string_view id);

// The display names of plug-ins tripped since the last call (UI thread).
std::vector<std::string> take_trip_notices();

// Tests: no counts, nothing tripped, no notices.
void reset_breaker_for_tests();

}  // namespace quorin::plugins
