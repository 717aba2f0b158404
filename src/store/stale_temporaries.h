#pragma once

#include <chrono>
#include <filesystem>
#include <string_view>

namespace quorin::store {

// Whether a file name is one of the temporary names this program writes in
// the data folder: a store's ".<name>.ini.XXXXXX" and a copy's
// ".quorin-copy-<pid>-<n>.part".
bool is_own_temporary_name(std::string_view name);

// Removes, from `folder` only (no sub-folders), the regular files with one
// of those names last changed before `started`: left behind by a process
// that died while writing. Links and anything else are never touched. Call
// only while holding the instance lock, so no live instance is writing them.
// Returns how many were removed.
std::size_t remove_stale_temporaries(const std::filesystem::path& folder,
                                     std::chrono::system_clock::time_point started);

}  // namespace quorin::store
