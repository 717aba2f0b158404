#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <vector>

#include "base/clock.h"
#include "fs/listing/child_load_job.h"
#include "fs/stats/dir_stats_job.h"

namespace quorin::ui {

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
  // When the loop must run the flush again; none while nothing waits.
  std::optional<base::SteadyTime> flush_again_at;
};

// The flush runs at most this often per window; inside one run it spends
// about this long on statistics and on sub-folder chunks.
inline constexpr std::chrono::milliseconds kFlushInterval{16};
inline constexpr std::chrono::milliseconds kStatsBudget{8};
inline constexpr std::chrono::milliseconds kChildrenBudget{6};
// Every entry landed must also be sorted into its tab's rows in the same
// run, which costs more than taking it in; so a run also stops after this
// many sub-folder entries, keeping the whole run within a frame.
inline constexpr std::size_t kChildEntriesPerRun = 2048;

}  // namespace quorin::ui
