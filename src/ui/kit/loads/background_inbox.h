#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <optional>
#include <vector>

#include "base/clock.h"
#include "fs/listing/child_load_job.h"
#include "fs/stats/dir_stats_job.h"

namespace quorin::ui {

// The flush runs at most this often per window; inside one run it spends
// about this long on statistics and on sub-folder chunks.
inline constexpr std::chrono::milliseconds kFlushInterval{16};
inline constexpr std::chrono::milliseconds kStatsBudget{8};
inline constexpr std::chrono::milliseconds kChildrenBudget{6};
// Every entry landed must also be sorted into its tab's rows in the same
// run, which costs more than taking it in; so a run also stops after this
// many sub-folder entries, keeping the whole run within a frame.
inline constexpr std::size_t kChildEntriesPerRun = 2048;

// How many sub-folder entries the next run may land, after one that landed
// `landed` of them in `spent` (taking them in, sorting them into the rows
// and rebuilding those): as many as fit the children's budget at that
// pace, one chunk at least and `kChildEntriesPerRun` at most. Sorting an
// entry in costs more the longer the tab grows, and the rows are rebuilt
// whole, so a run that stopped only at the count would outgrow a frame as
// a big tree lands.
inline std::size_t children_per_run_after(std::size_t landed, std::chrono::nanoseconds spent) {
  if (landed == 0 || spent <= std::chrono::nanoseconds::zero()) return kChildEntriesPerRun;
  const auto budget = std::chrono::duration_cast<std::chrono::nanoseconds>(kChildrenBudget);
  const double fitting = static_cast<double>(landed) * static_cast<double>(budget.count()) /
                         static_cast<double>(spent.count());
  if (fitting >= static_cast<double>(kChildEntriesPerRun)) return kChildEntriesPerRun;
  return std::max(fs::kChildChunkSize, static_cast<std::size_t>(fitting));
}

// A sub-folder result waiting to join its tab: its entries from `taken` on
// are still to come, so a large folder lands over several flushes.
struct PendingChildren {
  fs::ChildLoadResult result;
  std::size_t taken = 0;

  std::size_t remaining() const { return result.entries.size() - taken; }
};

// What a window's workers sent that its tabs have not taken in yet, and
// when the flush that applies it last ran and must run again. Slow-location
// listings wait on their channel until the flush lands them.
struct BackgroundInbox {
  std::vector<fs::DirStatsMessage> stats;     // oldest first
  std::vector<PendingChildren> children;      // oldest first
  std::optional<base::SteadyTime> last_flush;
  // How many sub-folder entries the next run may land (see
  // `children_per_run_after`).
  std::size_t children_per_run = kChildEntriesPerRun;
  // When the loop must run the flush again; none while nothing waits.
  std::optional<base::SteadyTime> flush_again_at;
};

}  // namespace quorin::ui
