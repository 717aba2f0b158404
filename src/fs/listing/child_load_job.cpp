/*
 * Loads one sub-folder on a worker and merges its children into a tab. The job works without the
 * tab: it lists the folder and passes entries, status and generation on through the channel. The
 * merge appends one chunk at a time and marks the folder loaded only with the last one, so a
 * folder's chunks must arrive in order and the final call must set `last`, even with an empty
 * chunk.
 */
#include "fs/listing/child_load_job.h"

#include <exception>
#include <span>
#include <string>
#include <utility>

#include "fs/listing/dir_listing.h"
#include "fs/listing/icon_key.h"
#include "fs/listing/icon_key_set.h"
#include "fs/rows/unicode_lower.h"
#include "base/profile_span.h"

namespace quorin::fs {

namespace {

DirListing list_child_folder(std::string_view folder) {
  auto entries = list_location(folder);
  if (!entries) return DirListing{.entries = {}, .extra = {}, .status = listing_status_of(entries.error()), .names = {}};
  return DirListing{.entries = std::move(*entries), .extra = {}, .status = kListed, .names = {}};
}

}  // namespace

void dir_load_job(ChildLoadJob job) {
  if (job.cancel.cancelled()) return;
  DirListing listing;
  try {
    listing = job.list ? job.list(job.path) : list_child_folder(job.path);
  } catch (const std::exception&) {
    // Nothing may escape a worker.
    listing = DirListing{.entries = {}, .extra = {}, .status = kListingFailed, .names = {}};
  }
  // A load cancelled while it was listing has already left the in-flight map and its folder may
  // have been queued again, so its result must not be sent.
  if (job.cancel.cancelled()) return;
  // A custom `list` may return entries along with an error status; they are dropped here.
  if (listing.status != kListed) listing.entries.clear();
  if (job.sender) {
    job.sender->send(ChildLoadResult{.path = std::move(job.path),
                                     .entries = std::move(listing.entries),
                                     .generation = job.generation,
                                     .status = listing.status});
  }
  if (job.wake) job.wake();
}

std::vector<std::size_t> ingest_children_chunk(FileTab& tab, std::string_view folder, std::vector<DirEntry> chunk,
                                               bool last) {
  const base::ProfileSpan span("ingest_children_chunk");
  // Once the last chunk has landed, a second result for the same folder would append its children
  // twice.
  if (tab.loaded_folders.contains(folder)) return {};
  const std::size_t first = tab.entries.size();
  std::vector<std::size_t> added;
  added.reserve(chunk.size());
  if (!chunk.empty()) {
    std::vector<std::size_t>& listed = tab.children[std::string(folder)];
    const bool selected = tab.selection.contains(folder);
    // The mount table is read once a chunk, for its first folder.
    VolumeRootsOnce roots;
    for (DirEntry& child : chunk) {
      // The position the child is about to take: with 10 entries before the chunk, its third child
      // gets 10 + 2 = 12. Icon key, sort name and selection read the child before it is moved
      // from.
      const std::size_t index = first + added.size();
      tab.icon_keys.insert(file_icon_key(child.path, child.is_folder,
                                         child.is_folder ? roots.get() : std::span<const std::string>{}));
      tab.sort_names.push_back(unicode_lower(child.name));
      if (selected) tab.selection.insert(child.path);
      tab.entries.push_back(std::move(child));
      listed.push_back(index);
      added.push_back(index);
    }
  }
  if (last) {
    // Gives an empty folder its empty child list; a list filled by earlier chunks stays as it is.
    tab.children.try_emplace(std::string(folder));
    if (const auto running = tab.child_loads_in_flight.find(folder); running != tab.child_loads_in_flight.end()) {
      tab.child_loads_in_flight.erase(running);
    }
    tab.loaded_folders.emplace(folder);
  }
  return added;
}

}  // namespace quorin::fs
