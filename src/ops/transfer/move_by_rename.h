#pragma once

#include <filesystem>

namespace quorin::ops {

// Moves an item with one rename when source and target share a volume. A
// merge into a folder needs copying (false at once). Replacing a file swaps
// it in one step, so the old file is never deleted before the new one is in
// place; onto a free name the rename refuses to replace anything that
// appeared there meanwhile. False leaves the source where it was.
bool try_move_by_rename(const std::filesystem::path& source, const std::filesystem::path& target,
                        bool replace_in_place);

}  // namespace quorin::ops
