#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorin::ui {

// Deletes the folder and everything in it; links inside are removed, never
// followed, and a link standing in the folder's place is only unlinked.
void remove_tree_no_follow(const std::string& folder);

// Throws away the staging folder of a drag-in that will not be carried
// out, logging why; nothing without a folder.
void discard_staging(const std::optional<std::string>& staging_folder, std::string_view reason);

}  // namespace quorin::ui
