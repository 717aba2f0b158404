#pragma once

#include <filesystem>
#include <string_view>

namespace quorin::store {

// Moves a store file that cannot be read or parsed out of the way as
// "<name>.unreadable" (or "<name>.unreadable.2" … when that is taken) in
// the same folder, so the next save writes a fresh file and the old bytes
// stay for the user; logs one line either way. When it cannot be moved, the
// file is marked kept: writes to it are refused for the rest of the
// process, so it is never overwritten.
void keep_unreadable_beside(const std::filesystem::path& file, std::string_view why);

// Whether `file` was marked kept above.
bool is_kept_unreadable(const std::filesystem::path& file);

}  // namespace quorin::store
