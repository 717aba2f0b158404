#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorin::ops {

// Moves each item into a Trash on its own volume (the home Trash when the
// item shares its volume, else ".Trash-<uid>" at the top of the item's
// volume), writing its record first. Gives (path before, path in the Trash)
// for each item that went; the others are left where they were.
std::vector<std::pair<std::filesystem::path, std::filesystem::path>> trash_items(
    std::span<const std::filesystem::path> items);

// The record of an item at "<Trash>/files/<name>": "<Trash>/info/<name>.trashinfo",
// derived from the Trash folder and the name only; none for a path that is
// not directly inside a "files" folder.
std::optional<std::filesystem::path> trash_info_path_of(const std::filesystem::path& in_trash);

// A ".trashinfo" record: the original path (percent-encoded as a URL path)
// and the deletion time as local "YYYY-MM-DDThh:mm:ss".
std::string trash_info_text(std::string_view original_path, std::string_view deletion_date);
// Bytes outside the unreserved set and "/" as %XX.
std::string encode_trash_path(std::string_view path);

}  // namespace quorin::ops
