#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "fs/tabs/file_tab.h"
#include "fs/tabs/tab_context.h"

namespace quorin::fs {

// Lists the tab's location into it (list_for_tab, under the tab's load
// generation and cancel flag): a network path is left to a background
// listing, and a folder whose listing outlasts the context's patience
// keeps it in flight (no entries, the tab loading, status 0); anything
// else is listed now, and the listing's status is given.
std::uint8_t list_tab_location(FileTab& tab, const TabContext& ctx);

// A fingerprint of the names and folder flags of the children of the tab's
// own folder (all entries when its children are not mapped): renaming,
// adding or removing an item changes it, a change of contents does not.
std::uint64_t listing_signature(const FileTab& tab);

// Lists the tab's folder, its expanded folders and its columns again
// without losing the user's place: the load generation, the expansion,
// the column stack, the selection, cursor and range anchor and the folder
// statistics already counted are kept wherever their items still exist.
// Vanished expanded folders collapse, a vanished column cuts the columns
// from it on. A network folder returns at once, loading, and what it had
// selected waits for its listing. Gives the ordinary folder entries whose
// statistics were not carried over, for their sizes to be asked for.
// A folder on disk is listed on a worker, waited for as long as the
// context's patience: a listing that outlasts it is left in flight (the tab
// keeps its rows and is not loading; `listing_refreshes` is set) and
// nothing is given now; finish_refresh takes it in when it arrives.
std::vector<std::size_t> refresh_in_place(FileTab& tab, const TabContext& ctx);

// Takes in a refresh's listing that arrived later, as refresh_in_place
// does with one made at once.
std::vector<std::size_t> finish_refresh(FileTab& tab, const TabContext& ctx, DirListing listing);

}  // namespace quorin::fs
