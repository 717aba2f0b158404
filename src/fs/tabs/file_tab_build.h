#pragma once

#include <string_view>
#include <vector>

#include "fs/listing/dir_entry.h"
#include "fs/tabs/file_tab.h"
#include "fs/listing/folder_listing.h"
#include "fs/listing/listing_names.h"
#include "fs/tabs/preview_view.h"
#include "fs/tabs/tab_context.h"

namespace quorin::fs {

// A tab on a location with the given entries: fresh id and load generation,
// history holding the location alone, default view settings (sorted by
// drive on This PC, else by name), rows and texts made. Every other tab
// constructor goes through it; remembered folder views are not consulted.
// The names the listing made for the entries, when it made them, are the
// tab's sort names and keys.
FileTab build_file_tab(const TabContext& ctx, std::string_view location, std::vector<DirEntry> entries,
                       ListingNames names = {});

// The tab a new tab, a restored tab, a window's first tab or the folder
// picker gets: lists the location (a network path in the background, the
// tab then loading) and shows the listing's status.
FileTab file_tab_from_session(const TabContext& ctx, std::string_view location);

// A preview tab that follows what `follow` names.
FileTab new_preview_tab(const TabContext& ctx, PreviewFollow follow);

// A tab showing one sidebar section.
FileTab new_sidebar_section_tab(const TabContext& ctx, std::uint8_t section);

// Replaces the tab's listing: the entries and extra record, the sort names
// and keys (taken from `names` when the listing made them), the children
// map and loaded folders; the selection, cursor and range are dropped (and,
// on the view's side, the shaped rows and the hovered row). The caller
// rebuilds the rows.
void set_entries(FileTab& tab, std::vector<DirEntry> entries, ListingExtra extra, ListingNames names = {});

// Refills the icon keys every entry needs.
void refill_icon_keys(FileTab& tab);

}  // namespace quorin::fs
