#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "base/clock.h"
#include "fs/tabs/file_tab.h"
#include "fs/tabs/tab_context.h"

namespace quorin::fs {

// Whether the location is a real folder one can browse and expand: not
// This PC, the welcome page, a device, a preview, a terminal or a sidebar
// section.
bool is_browsable_folder(std::string_view location);

// Shows another location in the tab without touching its history: stops
// everything in flight for the old one, applies the folder's remembered
// view, lists the location, clears the filter and resets the column stack
// and the breadcrumb trail (a trail that runs through the new location is
// kept, so going up leaves the deeper parts clickable); the view is told to
// start over.
void navigate_to(FileTab& tab, const TabContext& ctx, std::string_view location,
                 const base::Clock& clock = base::system_clock());

// Lists the current location again from scratch, keeping location,
// history, filter and view settings (the view keeps its scroll).
void restart_listing(FileTab& tab, const TabContext& ctx, const base::Clock& clock = base::system_clock());

// The normal way into a folder: drops the forward history, appends the
// location and navigates, with the cursor remembered per folder. Nothing
// for a preview tab, from a sidebar section, or for the current location.
void enter_folder(FileTab& tab, const TabContext& ctx, std::string_view location,
                  const base::Clock& clock = base::system_clock());

// One step through the history; false at its end.
bool tab_go_back(FileTab& tab, const TabContext& ctx, const base::Clock& clock = base::system_clock());
bool tab_go_forward(FileTab& tab, const TabContext& ctx, const base::Clock& clock = base::system_clock());
// Jumps to a history entry; false for the current entry or one out of
// range.
bool navigate_history_to(FileTab& tab, const TabContext& ctx, std::size_t index,
                         const base::Clock& clock = base::system_clock());
bool can_go_back(const FileTab& tab);
bool can_go_forward(const FileTab& tab);

// The location one level up: archive- and device-aware; This PC above a
// root; none for a tab that is not a folder tab.
std::optional<Location> parent_location(const FileTab& tab);

// The index of the breadcrumb part that is the tab's location.
std::optional<std::size_t> breadcrumb_index_of_current(const FileTab& tab);

// Whether `inner` is `outer` or lies under it, by whole path components.
bool location_at_or_under(std::string_view inner, std::string_view outer);

}  // namespace quorin::fs
