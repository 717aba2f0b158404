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

// After a listing: stores the status and sets how many breadcrumb parts are
// shown (the count is returned); the view's status and loading texts follow.
std::size_t update_listing_status(FileTab& tab, std::uint8_t status);

// After every rebuild and selection change: the filter bar's footer text.
void update_status_text(FileTab& tab, const TabContext& ctx);

}  // namespace quorin::fs
