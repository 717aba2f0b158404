#pragma once

#include <expected>
#include <filesystem>
#include <string>

namespace quorin::base {

// The file a write to `path` may change, the one rule for every store and
// log in the data folder. Nothing there, or a plain regular file: the path
// itself. A symbolic link is followed only when the link and its target, an
// existing regular file, are this user's own and neither folder holding them
// can be changed by others; the answer is then the target's real path, so
// the writer replaces or appends to the target and the link stays. Any other link
// (dangling, to a folder or a device, to another user's file) and anything
// else that is not a regular file is refused: the error names the path and
// why, and nothing may be written there.
std::expected<std::filesystem::path, std::string> resolve_write_target(const std::filesystem::path& path);

}  // namespace quorin::base
