#pragma once

#include <filesystem>
#include <vector>

#include "ops/naming/apply_renames.h"

namespace quorin::ops {

// Renames one item as `rename_onto` allows; its tags follow it, the rename
// can be undone and is recorded in the activity log (a failure too).
bool rename_one_item(const std::filesystem::path& item, const std::filesystem::path& target);

// Renames a batch through `apply_renames`, then records what was done for
// undo and in the activity log (with the first new paths).
RenamesDone rename_batch(const std::vector<RenamePair>& pairs);

}  // namespace quorin::ops
