#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "fs/tabs/file_tab.h"
#include "fs/tabs/tab_context.h"

namespace quorin::fs {

// The message a tab shows for a listing status: none for 0 (listed), else
// not found, permission denied or temporarily unavailable.
std::optional<std::string> listing_status_message(std::uint8_t status);

// After a listing: stores the status and its message label, shapes
// "Loading…" for a loading tab that has no such label, and sets how many
// breadcrumb parts are shown (the count is returned).
std::size_t update_listing_labels(FileTab& tab, const TabContext& ctx, std::uint8_t status);

// After a change of language, font or scale: reshapes the status message and
// the loading label where they exist.
void reshape_listing_labels(FileTab& tab, const TabContext& ctx);

// After every rebuild: the folder and file counts and the "{n} hidden" note.
void update_count_labels(FileTab& tab, const TabContext& ctx);

// After every rebuild and selection change: the filter bar's footer text.
void update_status_label(FileTab& tab, const TabContext& ctx);

}  // namespace quorin::fs
