/*
 * Gets a tab's entries in one of two ways, at once through `list_for_new_tab` or from a worker
 * waited on for a limited time, and then records on the tab what is still outstanding.
 */
#include "fs/tabs/tab_listing.h"

#include <utility>

#include "fs/listing/cwd_load.h"
#include "fs/locations/location.h"
#include "fs/locations/volume_kind.h"

namespace quorin::fs {

namespace {

bool listed_on_worker(const TabContext& ctx, std::string_view location) {
  // A set patience is tested here, which is what lets `list_for_tab` dereference
  // `listing_patience` without a check of its own.
  return ctx.listing_patience && location_kind(location) == LocationKind::Path && !is_virtual_location(location) &&
         !is_network_path(location);
}

}  // namespace

TabListing list_for_tab(const TabContext& ctx, std::string_view location, std::uint64_t generation,
                        const base::CancelToken& cancel) {
  if (!listed_on_worker(ctx, location)) {
    NewTabListing listed = list_for_new_tab(location);
    return TabListing{.listing = std::move(listed.listing), .in_background = listed.in_background, .handoff = {}};
  }
  note_listing_at_startup(location);
  auto handoff = start_listing_handoff(Location(location), generation, cancel, ctx.background_list);
  if (std::optional<CwdLoadResult> done = handoff->wait_for(*ctx.listing_patience)) {
    return TabListing{.listing = std::move(done->listing), .in_background = false, .handoff = {}};
  }
  // The wait ran out, so the listing stays empty and the handoff travels to the caller, to be
  // stored by `keep_listing_in_flight`.
  return TabListing{.listing = {}, .in_background = false, .handoff = std::move(handoff)};
}

void keep_listing_in_flight(FileTab& tab, TabListing& listed) {
  // Worked out before the handoff is moved away below, since a moved-from pointer would read as
  // nothing to wait for.
  const bool waiting = listed.in_background || listed.handoff;
  tab.loading = waiting;
  tab.loading_since_start = waiting;
  tab.listing_wanted = listed.in_background;
  tab.listing_handoff = std::move(listed.handoff);
  tab.listing_refreshes = false;
}

}  // namespace quorin::fs
