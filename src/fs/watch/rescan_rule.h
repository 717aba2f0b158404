#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include "base/clock.h"
#include "base/file_time.h"

namespace quorin::fs {

// What a background checker remembers of one folder between passes.
struct RootPollState {
  std::optional<base::FileTime> modified;  // as last read; absent when unreadable or not tracked
  base::SteadyTime last_scan{};            // right after the last scan
  std::chrono::nanoseconds scan_cost{0};   // how long the last scan took
};

// Whether to read the folder again, and its modification time when the
// decision had to read it.
struct RescanDecision {
  bool rescan = false;
  bool modified_read = false;
  std::optional<base::FileTime> modified;
};

using ModifiedReader = std::function<std::optional<base::FileTime>()>;

// A scan below this is cheap enough to repeat on every pass of the poller.
inline constexpr std::chrono::milliseconds kCheapScan{50};

// The folder poller: a new folder is scanned; a prompted one once twice
// its cost has passed; a covered one after its time moved (twice its cost)
// or every 30 s; a polled one every pass while cheap, else after 20 × its
// cost (at most 60 s) or, once its time moved, 4 × its cost.
RescanDecision poller_rescan(const RootPollState* state, bool prompted, bool covered, base::SteadyTime now,
                             const ModifiedReader& read_modified);

// The image scanner: a new folder is scanned; an unchanged, unprompted one
// every 30 s; otherwise once twice its last scan's duration has passed.
RescanDecision image_scan_rescan(const RootPollState* state, bool prompted, base::SteadyTime now,
                                 const ModifiedReader& read_modified);

// The folder's modification time; none when it cannot be read.
std::optional<base::FileTime> read_folder_modified(const std::string& path);

}  // namespace quorin::fs
