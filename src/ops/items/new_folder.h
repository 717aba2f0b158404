#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "ops/jobs/record_activity.h"

namespace quorin::ops {

// The first free name among base, "base 2" … "base 9999" in the parent
// (anything at a name, a dangling link included, takes it); none when all
// are taken.
std::optional<std::filesystem::path> free_new_folder_path(const std::filesystem::path& parent, std::string_view base);

// Creates the new folder named after `base` ("untitled folder" in the UI
// language) in the parent and records the activity entry; on failure the
// entry names the parent and the reason, and a permission failure keeps a
// retry request.
RecordedActivity new_folder(const std::filesystem::path& parent, std::string_view base);

// The new-item worker's run: new_folder, and the folder it made left in
// the created-item slot for the window to select and name.
void new_folder_to_name(const std::filesystem::path& parent, std::string_view base);

}  // namespace quorin::ops
