#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "fs/tabs/file_tab.h"
#include "fs/tabs/tab_context.h"

namespace quorin::fs {

// The name a tab strip shows for a location: the UI texts of This PC and
// the virtual locations, a tag's name, the last part inside an archive or
// device, else the last path component ("/" for the root folder).
std::string location_display_name(std::string_view location, const TabContext& ctx);

// The last component of a path as a tab shows it; none when it has none
// (the root, a trailing "..").
std::optional<std::string> last_path_component(std::string_view path);

// The title a breadcrumb part shows.
std::string breadcrumb_title(std::string_view location, const TabContext& ctx);

// In the columns view the breadcrumb runs down to the active column's
// folder when that lies below the tab's folder. True when the trail
// changed.
bool sync_column_breadcrumb(FileTab& tab);

}  // namespace quorin::fs
