#include "fs/listing/cwd_load.h"

#include <cstdio>
#include <exception>
#include <utility>

#include "base/named_thread.h"
#include "base/startup_stage.h"
#include "fs/devices/device_listing.h"
#include "fs/locations/location.h"
#include "fs/locations/volume_kind.h"

namespace quorin::fs {

namespace {

DirListing failed_listing() {
  DirListing listing;
  listing.status = kListingFailed;
  return listing;
}

void deliver(CwdLoadJob& job, DirListing listing) {
  if (job.sender) {
    // A window that is gone has closed its channel; the send is then dropped.
    job.sender->send(CwdLoadResult{.location = job.location, .listing = std::move(listing), .generation = job.generation});
  }
  if (job.wake) job.wake();
}

}  // namespace

void cwd_load_main(CwdLoadJob job) {
  if (job.cancel.cancelled()) return;
  DirListing listing;
  try {
    listing = job.list ? job.list(job.location) : load_dir_listing(job.location);
  } catch (const std::exception&) {
    // Nothing may escape a worker thread; a listing that could not finish
    // reads as a failed one.
    listing = failed_listing();
  }
  if (job.cancel.cancelled()) return;
  deliver(job, std::move(listing));
}

bool start_cwd_load(CwdLoadJob job, const ThreadSpawner& spawn) {
  auto shared = std::make_shared<CwdLoadJob>(std::move(job));
  auto body = [shared] { cwd_load_main(std::move(*shared)); };
  const bool started = spawn ? spawn("cwd-load", body) : base::spawn_detached("cwd-load", body);
  if (started) return true;
  if (!shared->cancel.cancelled()) deliver(*shared, failed_listing());
  return false;
}

void note_listing_at_startup(std::string_view location) {
  if (base::startup_stage() < base::kStartupDone) {
    base::set_startup_activity("读目录 " + std::string(location));
  }
}

namespace {

// A folder on a network volume, or one on a device not read yet: reading
// it can take seconds, which the window does not wait for.
bool listed_in_background(std::string_view location) {
  return is_network_path(location) || (is_device_location(location) && !device_folder_known(location));
}

}  // namespace

NewTabListing list_for_new_tab(std::string_view location) {
  if (listed_in_background(location)) return NewTabListing{.listing = {}, .in_background = true};
  note_listing_at_startup(location);
  return NewTabListing{.listing = load_dir_listing(location), .in_background = false};
}

}  // namespace quorin::fs
