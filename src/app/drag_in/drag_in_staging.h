#pragma once

#include <expected>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace quorin::app {

// Where promised files are written before they reach their destination:
// "drag-in" in the user's private temporary folder ("quorin-<uid>", mode
// 0700). Both must be real folders of this user, checked without following
// a link; otherwise the reason, and nothing is written there.
std::expected<std::string, std::string> drag_in_staging_root(std::string_view temp_root);

// Removes every empty folder directly in the root; anything else stays.
void clean_staging_root(const std::string& root);

// A new folder "<pid>-<n>" in the root for one drag-in, n counting the
// drag-ins of this process; an entry already standing there is never
// taken over.
std::expected<std::string, std::string> new_staging_folder(const std::string& root, int pid);

// Makes the folders of `relative` inside `folder` and, for a file, the file
// itself as a new entry (never following a link, never opening an existing
// one), handing its descriptor to `write`. A failed write removes the file.
// False when anything failed.
bool stage_folder_entry(const std::string& folder, const std::filesystem::path& relative);
bool stage_file_entry(const std::string& folder, const std::filesystem::path& relative,
                      const std::function<bool(int fd)>& write);

}  // namespace quorin::app
