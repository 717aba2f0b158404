#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fs/tabs/folder_view.h"

namespace quorin::fs {

// The key a folder's view is remembered under: "@ThisPC", "@Trash",
// "@Tag:<n>", or a path's own text; none for locations whose view is never
// remembered (start page, preview, terminal, sidebar sections, archives,
// devices).
std::optional<std::string> folder_view_key(std::string_view location);

// The process-wide memory of folder views. Views are remembered only while
// view settings belong to each folder (the view-ownership setting is 3).
// This holds the views in memory for the run; keeping them across runs in
// the settings folder is for the stores to add.
std::optional<FolderView> lookup_folder_view(std::string_view location);
// Stores the view when it differs from what is remembered; each change
// bumps the revision.
void store_folder_view(std::string_view location, const FolderView& view);
std::size_t folder_view_count();
std::uint64_t folder_view_revision();
void clear_folder_views();

}  // namespace quorin::fs
