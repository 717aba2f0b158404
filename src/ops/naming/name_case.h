#pragma once

#include <string>

namespace quorin::ops {

// Whether the folder's names differ by letter case alone: false on the
// volumes Linux mounts ignoring case (FAT, exFAT, NTFS) and in folders with
// case folding turned on; true when it cannot be told.
bool folder_case_sensitive(const std::string& folder);

}  // namespace quorin::ops
