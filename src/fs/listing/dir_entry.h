#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/file_time.h"

namespace quorin::fs {

// A point in time as the file system gives it: seconds since 1970 and
// nanoseconds.
using FileTime = base::FileTime;

// Size figures of a mounted volume, on This PC's entries only.
struct VolumeInfo {
  std::string fs_label;
  std::uint64_t free_bytes = 0;
  std::uint64_t total_bytes = 0;
  bool operator==(const VolumeInfo&) const = default;
};

// How far a folder's contents have been counted.
enum CountState : std::uint8_t {
  kCountPending = 0,   // a folder not counted yet
  kCountKnown = 1,     // the counts below are known
  kNothingToCount = 2, // files, volumes, devices, Trash items, folders already asked for
  // Counted so far: a walk still running, or one that could not read every
  // folder inside. Shown like known counts, never cached.
  kCountPartial = 3,
};

// One listed item.
struct DirEntry {
  std::string name;       // shown name, valid UTF-8
  std::string path;       // full path (the file system's bytes) or a virtual location
  std::string kind_text;  // the type text
  // For a symbolic link to a file: its target as an absolute path, which is
  // what opening the entry opens.
  std::optional<std::string> link_target;
  // What a sort reads of every entry lies from here on together (an
  // optional's flag follows its value), so sorting a large folder reads one
  // or two cache lines of each entry instead of three or four.
  std::optional<VolumeInfo> volume;
  std::optional<FileTime> modified;
  std::uint64_t size = 0;
  std::uint8_t count_state = kCountPending;
  bool is_folder = false;
  std::uint16_t image_width = 0;
  std::uint16_t image_height = 0;
  std::uint64_t folders_below = 0;
  std::uint64_t files_below = 0;
  std::uint64_t bytes_below = 0;

  bool operator==(const DirEntry&) const = default;
};

// The path to open for an entry: its link target when it has one.
inline const std::string& entry_real_path(const DirEntry& entry) {
  return entry.link_target ? *entry.link_target : entry.path;
}

// An ordinary folder, listed and measured like any folder: a folder that is
// not a volume of This PC, not a link and not a device or Trash item.
bool is_real_folder_entry(const DirEntry& entry);
// What opens and is chosen as a folder: an ordinary folder, or a volume of
// This PC (its mount point), which is never measured or walked for sizes.
bool is_real_folder_or_volume(const DirEntry& entry);

}  // namespace quorin::fs
