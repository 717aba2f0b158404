#pragma once

#include <string_view>

namespace quorin::fs {

// Whether a folder's size may be computed without the user asking: the
// setting allows it and the folder does not lie inside a cloud-storage root
// (the roots themselves are fine), whose content would be downloaded.
bool auto_folder_size_allowed(std::string_view path);

}  // namespace quorin::fs
