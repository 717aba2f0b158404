#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "fs/tabs/folder_view.h"

namespace quorin::fs {

// The key a folder's view is remembered under: "@ThisPC", "@Trash",
// "@Tag:<n>", or a path's own text, compared exactly; none for locations
// whose view is never remembered (start page, preview, terminal, sidebar
// sections, archives, devices).
std::optional<std::string> folder_view_key(std::string_view location);

// The stores' folder view memory seen by location. Views are remembered
// only while view settings belong to each folder (the view-ownership
// setting is 3); otherwise nothing is found and nothing is stored.
std::optional<FolderView> lookup_folder_view(std::string_view location);
// Stores the view, stamped now, when it differs from what is remembered.
void store_folder_view(std::string_view location, const FolderView& view);

}  // namespace quorin::fs
