#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "base/cancel_token.h"
#include "fs/tabs/file_tab.h"

namespace quorin::fs {

// At most this many sub-folder loads of one tab run at a time; the rest
// wait in the tab's queue until earlier ones land.
inline constexpr std::size_t kMaxChildLoadsInFlight = 128;
// A tab with more entries than this loads no sub-folders at all.
inline constexpr std::size_t kMaxEntriesForChildLoads = 49'999;

// A sub-folder load to start: the folder and the token registered for it
// in the tab's in-flight map.
struct ChildLoadRequest {
  std::string path;
  base::CancelToken cancel;
};

// Queues the entry's folder when the index is in range and it is an
// ordinary folder neither loaded nor in flight (it may already wait).
void queue_child_load(FileTab& tab, std::size_t index);

// Queues every ordinary folder entry of the tab that is neither loaded, in
// flight nor already queued.
void queue_all_children(FileTab& tab);

// The queued folders to start now, each registered in flight with a fresh
// token, up to the in-flight limit; loaded or in-flight ones are skipped.
// A tab above the entry limit gets its big-directory flag, loses its queue
// and starts nothing.
std::vector<ChildLoadRequest> take_pending_children(FileTab& tab);

// Cancels every sub-folder load in flight and forgets them, so the folders
// can be queued again; their late results are dropped by the workers.
void cancel_child_loads(FileTab& tab);

// Whether a column of the columns view after the first shows a folder that
// is neither loaded nor in flight.
bool needs_child_loads(const FileTab& tab);

// Registers each folder that is neither loaded nor in flight with a fresh
// token and returns them to start.
std::vector<ChildLoadRequest> queue_child_loads(FileTab& tab, std::span<const std::string> folders);

}  // namespace quorin::fs
