#pragma once

#include <cstdint>
#include <functional>

#include "base/channel.h"
#include "fs/listing/child_load_job.h"
#include "fs/listing/child_loads.h"
#include "fs/listing/cwd_load.h"
#include "fs/stats/dir_stats_job.h"

namespace quorin::ui {

// The window's channels for background listings of its tabs' own folders
// ("cwd-load" threads) and for sub-folder loads (pool jobs); workers send
// into them, the frame lands what arrived.
struct TabLoadChannels {
  fs::CwdLoadSender listings = base::make_channel<fs::CwdLoadResult>();
  fs::ChildLoadSender children = base::make_channel<fs::ChildLoadResult>();
  // Folder statistics: progress and results of folder walks.
  fs::DirStatsSender stats = base::make_channel<fs::DirStatsMessage>();
};

// How the frame starts the loads it collects. An empty starter leaves that
// kind of request waiting in the tabs.
struct LoadStarters {
  // One sub-folder load of a tab, with the tab's load generation.
  std::function<void(std::uint64_t generation, fs::ChildLoadRequest request)> child;
  // One background listing of a tab's location (a "cwd-load" thread).
  std::function<void(fs::CwdLoadJob job)> listing;
};

}  // namespace quorin::ui
