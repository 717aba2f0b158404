#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "base/cancel_token.h"
#include "fs/listing/dir_listing.h"
#include "fs/listing/listing_handoff.h"
#include "fs/tabs/file_tab.h"
#include "fs/tabs/tab_context.h"

namespace quorin::fs {

// How a tab's location is listed when the tab moves there or is made: a
// network path is left to the window's frame (in the background); a folder
// on disk, when the context has a patience for it, is listed on a worker
// that is waited for that long; anything else is listed now.
struct TabListing {
  DirListing listing;                       // the listing, when it was made in time
  bool in_background = false;               // the frame starts a listing (a network path)
  std::shared_ptr<ListingHandoff> handoff;  // a listing that outlasted the wait
};
TabListing list_for_tab(const TabContext& ctx, std::string_view location, std::uint64_t generation,
                        const base::CancelToken& cancel);

// Notes on a tab given the listing's entries whether the listing is still
// to come: the tab loading, the frame asked to start it, or the worker's
// listing kept for the window.
void keep_listing_in_flight(FileTab& tab, TabListing& listed);

}  // namespace quorin::fs
