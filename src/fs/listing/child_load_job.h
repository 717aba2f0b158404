#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/cancel_token.h"
#include "base/channel.h"
#include "fs/listing/dir_entry.h"
#include "fs/listing/dir_listing.h"
#include "fs/tabs/file_tab.h"

namespace quorin::fs {

// What a sub-folder load hands back to its window: the folder, its entries
// (none when it could not be listed), the load generation it was started
// with and how the listing ended (a ListingStatus).
struct ChildLoadResult {
  std::string path;
  std::vector<DirEntry> entries;
  std::uint64_t generation = 0;
  std::uint8_t status = kListed;
};

using ChildLoadSender = base::ChannelPtr<ChildLoadResult>;

// One sub-folder load for a worker.
struct ChildLoadJob {
  std::string path;
  std::uint64_t generation = 0;
  base::CancelToken cancel;
  ChildLoadSender sender;      // the window's sub-folder channel
  std::function<void()> wake;  // wakes the UI loop after a send
  // How to list; list_location when empty.
  std::function<DirListing(std::string_view folder)> list;
};

// The body of a sub-folder load: lists the folder unless the load was
// cancelled before or during the listing, then sends the result and wakes
// the UI loop. A listing that fails sends no entries.
void dir_load_job(ChildLoadJob job);

// How many of a folder's children join its tab at a time, so a huge folder
// is merged over several frames.
inline constexpr std::size_t kChildChunkSize = 256;

// Adds a chunk of a folder's listed children to the tab: appended to its
// entries (with their icon keys, sort names and empty row-cache slots) and
// recorded as the folder's children; children of a selected folder are
// selected too. The last chunk makes the folder loaded and takes it out of
// the in-flight map. A folder already loaded adds nothing. Gives the new
// entries' indices; the caller rebuilds the rows.
std::vector<std::size_t> ingest_children_chunk(FileTab& tab, std::string_view folder, std::vector<DirEntry> chunk,
                                               bool last);

}  // namespace quorin::fs
