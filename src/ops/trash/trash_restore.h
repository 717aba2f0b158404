#pragma once

#include <expected>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/files/trash.h"

namespace quorin::ops {

// Puts the item named `name` in the Trash folder back where its record says
// it came from. The record is the Trash folder's own "info/<name>.trashinfo"
// (never a path the record names); a volume Trash's recorded path must be
// relative and stay inside the volume. A name taken meanwhile at the origin
// gets the next free "name (n)" beside it: nothing there is replaced. The
// item moves with a rename that never replaces, copied and then deleted when
// the origin is on another volume; the record goes last. Gives where the
// item now is.
std::expected<std::filesystem::path, std::error_code> restore_trashed_item(const platform::TrashFolder& folder,
                                                                         const std::string& name);

// The same for an item given by its path in the Trash ("<Trash>/files/<name>"),
// looked up among this user's Trash folders; EINVAL for any other path.
std::expected<std::filesystem::path, std::error_code> restore_trash_path(const std::filesystem::path& in_trash);

// Puts back each merged-Trash item (a Trash item location) in order and
// records one "trash_back" activity with the places they went. Gives those
// places; a target that is no Trash item, is gone, has no put-back path or
// fails counts as failed.
std::vector<std::filesystem::path> restore_trash_items(const std::vector<std::string>& locations);

}  // namespace quorin::ops
