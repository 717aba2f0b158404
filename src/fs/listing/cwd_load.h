#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/cancel_token.h"
#include "base/channel.h"
#include "fs/listing/dir_listing.h"
#include "fs/locations/location.h"

namespace quorin::fs {

// What a background listing hands back to its window.
struct CwdLoadResult {
  Location location;
  DirListing listing;
  std::uint64_t generation = 0;  // the load generation the listing was started with
};

using CwdLoadSender = base::ChannelPtr<CwdLoadResult>;

// One background listing of a tab's location.
struct CwdLoadJob {
  Location location;
  std::uint64_t generation = 0;
  base::CancelToken cancel;
  CwdLoadSender sender;         // the window's background-listing channel
  std::function<void()> wake;   // wakes the UI loop after a send
  // How to list; load_dir_listing when empty.
  std::function<DirListing(std::string_view location)> list;
};

// The body of a "cwd-load" thread: lists the location unless the job was
// cancelled before or during the listing, then sends the result and wakes
// the UI loop. A cancelled job sends nothing and wakes nobody. A listing
// that fails arrives as its error status, and so does one that could not
// finish at all, so the tab never stays on "Loading…".
void cwd_load_main(CwdLoadJob job);

// Starts a thread named "cwd-load" for the job. When no thread can be
// started, the job's result is sent at once as a failed listing (status 3)
// and the UI loop is woken, so the tab shows its error; false then.
// `spawn` is the thread starter (a named detached thread by default).
using ThreadSpawner = std::function<bool(std::string name, std::function<void()> body)>;
bool start_cwd_load(CwdLoadJob job, const ThreadSpawner& spawn = {});

// How a tab built from a stored snapshot or layout gets its first listing:
// a network path, or a device folder not read yet, is left to a background
// listing (empty, status 0, in the background); anything else is listed
// now.
struct NewTabListing {
  DirListing listing;
  bool in_background = false;
};
NewTabListing list_for_new_tab(std::string_view location);

// While start-up runs, the watchdog's current detail names the folder
// being listed.
void note_listing_at_startup(std::string_view location);

}  // namespace quorin::fs
