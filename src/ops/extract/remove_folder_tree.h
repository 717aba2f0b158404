#pragma once

#include <filesystem>

namespace quorin::ops {

// Removes the folder when it holds nothing but folders, all the way down
// (links are not followed); a tree with any other item in it is left as it
// is, untouched. True when the folder is gone.
bool remove_folder_tree_without_files(const std::filesystem::path& folder);

}  // namespace quorin::ops
