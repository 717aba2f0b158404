#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace quorin::store {

// A home folder holds far fewer entries than this; the cap keeps a walk
// into a huge mounted tree from running on for hours.
inline constexpr std::size_t kMaxTagImportEntries = 1'000'000;

// The files and folders below `root` that may carry tags, in walk order.
// Hidden entries (a leading dot), symbolic links and folders on another file
// system are passed over; an unreadable folder is skipped. Stops after
// `limit` entries.
std::vector<std::string> tag_import_candidates(const std::string& root, std::size_t limit = kMaxTagImportEntries);

}  // namespace quorin::store
