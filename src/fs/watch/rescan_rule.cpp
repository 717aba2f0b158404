/*
 * Decides whether a folder is due for another scan by weighing the time since the last one against
 * what that scan cost and whether the folder's time moved. Both rules only read the state, so the
 * caller has to record the new time, cost and scan moment. Wherever the folder's time was read,
 * the decision carries it back.
 */
#include "fs/watch/rescan_rule.h"

#include <sys/stat.h>

#include <algorithm>

namespace quorin::fs {

namespace {

using std::chrono::nanoseconds;
using std::chrono::seconds;

constexpr seconds kCoveredSafetyNet{30};
constexpr seconds kPolledCeiling{60};

nanoseconds elapsed_since(const RootPollState& state, base::SteadyTime now) {
  // A last scan later than `now` counts as zero time passed instead of a negative span.
  return std::max(nanoseconds{0}, std::chrono::duration_cast<nanoseconds>(now - state.last_scan));
}

RescanDecision decided(bool rescan, std::optional<base::FileTime> modified) {
  return RescanDecision{.rescan = rescan, .modified_read = true, .modified = modified};
}

// Decided without reading the folder's time.
RescanDecision decided_unread(bool rescan) {
  return RescanDecision{.rescan = rescan, .modified_read = false, .modified = std::nullopt};
}

}  // namespace

RescanDecision poller_rescan(const RootPollState* state, bool prompted, bool covered, base::SteadyTime now,
                             const ModifiedReader& read_modified) {
  if (state == nullptr) return decided_unread(true);
  const nanoseconds elapsed = elapsed_since(*state, now);
  const nanoseconds cost = state->scan_cost;
  // A scan that took 200 ms may repeat after 400 ms, which keeps a burst of prompts from scanning
  // a slow folder without pause.
  if (prompted) return decided_unread(elapsed >= 2 * cost);
  if (covered) {
    const auto modified = read_modified();
    // Two absent times compare equal, so a folder that stays unreadable counts as unchanged.
    if (modified == state->modified) return decided(elapsed >= kCoveredSafetyNet, modified);
    return decided(elapsed >= 2 * cost, modified);
  }
  if (cost < kCheapScan) return decided_unread(true);
  const auto modified = read_modified();
  // A cost of 1 s waits 20 s; a cost of 4 s would wait 80 s and is cut to 60 s.
  if (modified == state->modified) return decided(elapsed >= std::min<nanoseconds>(20 * cost, kPolledCeiling), modified);
  return decided(elapsed >= 4 * cost, modified);
}

RescanDecision image_scan_rescan(const RootPollState* state, bool prompted, base::SteadyTime now,
                                 const ModifiedReader& read_modified) {
  if (state == nullptr) return decided_unread(true);
  const nanoseconds elapsed = elapsed_since(*state, now);
  const auto modified = read_modified();
  // A prompt skips the 30 s wait even when the time stands still.
  if (modified == state->modified && !prompted) return decided(elapsed >= kCoveredSafetyNet, modified);
  return decided(elapsed >= 2 * state->scan_cost, modified);
}

std::optional<base::FileTime> read_folder_modified(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return base::FileTime{.seconds = st.st_mtim.tv_sec, .nanoseconds = static_cast<std::uint32_t>(st.st_mtim.tv_nsec)};
}

}  // namespace quorin::fs
