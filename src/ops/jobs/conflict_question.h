#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "fs/listing/dir_entry.h"

namespace quorin::ops {

// How one name clash is resolved.
enum class ConflictChoice : std::uint8_t { Replace = 0, Skip = 1, KeepBoth = 2 };

// What clashes with what; "replace for all" is remembered per kind.
enum class ClashKind : std::uint8_t { FileOverFile = 0, FolderOverFolder = 1, Mixed = 2 };
inline constexpr std::size_t kClashKindCount = 3;

ClashKind clash_kind_of(bool source_is_folder, bool existing_is_folder);

// The conflict_policy setting as a job keeps it: 0 ask, else the choice
// policy − 1 for every clash. Stored values of 4 or more count as 0.
using ConflictPolicy = std::uint8_t;
std::optional<ConflictChoice> choice_of_policy(ConflictPolicy policy);

// Facts about one side of a clash; a link is never a folder and has its own size.
struct ConflictItemInfo {
  std::optional<fs::FileTime> modified;
  std::uint64_t size = 0;  // 0 for a folder
  bool is_folder = false;
  bool operator==(const ConflictItemInfo&) const = default;
};

// Reads the facts without following a final symbolic link; an unreadable
// item gives no time, size 0, not a folder.
ConflictItemInfo conflict_info_of_path(const std::string& path);

// What a job asks the user about one clash.
struct ConflictQuestion {
  std::string target;          // full path of the existing item
  std::string suggested_name;  // the name keep both would give
  std::optional<fs::FileTime> source_modified;
  std::optional<fs::FileTime> existing_modified;
  std::uint64_t source_size = 0;
  std::uint64_t existing_size = 0;
  bool source_is_folder = false;
  bool existing_is_folder = false;
  bool more_follow = false;  // further items of the batch come after this one
  bool operator==(const ConflictQuestion&) const = default;
};

struct ConflictAnswer {
  std::uint64_t question_id = 0;
  bool apply_to_all = false;
  ConflictChoice choice = ConflictChoice::Skip;
};

}  // namespace quorin::ops
