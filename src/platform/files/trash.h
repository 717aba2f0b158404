#pragma once

#include <sys/types.h>

#include <cstdint>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin::platform {

// A Trash folder of this desktop: "files" holds the items, "info" one
// ".trashinfo" record per item, named after the item.
struct TrashFolder {
  std::filesystem::path root;
  // The records' Path is relative to this folder (a Trash at the top of a
  // volume); none: absolute (the home Trash).
  std::optional<std::filesystem::path> relative_to;
  bool operator==(const TrashFolder&) const = default;
};

// The home Trash: $XDG_DATA_HOME/Trash, else ~/.local/share/Trash; none
// without a usable home.
std::optional<std::filesystem::path> home_trash_folder();

// The Trash folders that may exist at the top of a volume for this user, in
// the order they are read: "<top>/.Trash/<uid>" when ".Trash" is a real
// folder (not a link) with the sticky bit and "<uid>" a real folder in it,
// then "<top>/.Trash-<uid>" when it is a real folder.
std::vector<TrashFolder> volume_trash_folders(const std::filesystem::path& top, uid_t uid);

// Where an item goes when it is trashed: the home Trash when it (or the
// folder it would be made in) shares the item's volume, else
// "<top>/.Trash-<uid>" at the top of the item's volume. None when the item
// cannot be read.
std::optional<TrashFolder> trash_folder_for(const std::filesystem::path& item);

// What a ".trashinfo" record says: the Path value percent-decoded (still
// unchecked: it comes from whoever wrote the file) and the DeletionDate
// value as written. Keys outside the "[Trash Info]" group are ignored.
struct TrashInfo {
  std::optional<std::string> path;
  std::optional<std::string> deletion_date;
  bool operator==(const TrashInfo&) const = default;
};
TrashInfo parse_trash_info(std::string_view text);

// "%XX" sequences decoded; a "%" without two hex digits stays as it is.
std::string percent_decode(std::string_view text);

// A DeletionDate ("YYYY-MM-DDThh:mm:ss", local time) as seconds since 1970;
// none when the text has another form.
std::optional<std::int64_t> parse_deletion_date(std::string_view text);

}  // namespace quorin::platform
