#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "fs/listing/dir_entry.h"
#include "fs/listing/folder_listing.h"
#include "fs/listing/listing_names.h"
#include "fs/tabs/file_tab.h"
#include "fs/tabs/preview_view.h"
#include "ui/views/file_view/tab.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {

// The window's tabs as the folder model builds them (fs/tabs/file_tab_build.h),
// each with its view made: labels shaped, an empty row cache, one column,
// and on the start page its hints.

// The view of a tab the folder model built.
Tab with_view(fs::FileTab model, const TabContext& ctx);

Tab build_file_tab(const TabContext& ctx, std::string_view location, std::vector<fs::DirEntry> entries);
Tab file_tab_from_session(const TabContext& ctx, std::string_view location);
Tab new_preview_tab(const TabContext& ctx, fs::PreviewFollow follow);
Tab new_sidebar_section_tab(const TabContext& ctx, std::uint8_t section);

// Replaces the tab's listing (fs::set_entries); the row cache empties and
// nothing stays hovered.
void set_entries(Tab& tab, std::vector<fs::DirEntry> entries, fs::ListingExtra extra, fs::ListingNames names = {});

}  // namespace quorin::ui
