#pragma once

#include <filesystem>
#include <span>
#include <string>

#include "ops/jobs/op_result.h"

namespace quorin::ops {

// Removes a file, a link or a folder with everything below it. Links are
// removed themselves, never what they point to; the walk goes through folder
// descriptors so a folder swapped for a link meanwhile is not entered.
OpResult remove_path(const std::filesystem::path& path);
// The same for a name inside an open folder.
OpResult remove_at(int dir_fd, const std::string& name);

// After a failed placement: removes the target unless it replaced an
// existing item in place. Errors are ignored.
void remove_partial_target(const std::filesystem::path& target, bool replace_in_place);

}  // namespace quorin::ops
