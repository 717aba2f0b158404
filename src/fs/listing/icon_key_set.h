#pragma once

#include <mutex>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

#include "fs/listing/dir_entry.h"
#include "fs/listing/icon_key.h"

namespace quorin::fs {

// The distinct icon keys of a set of entries.
using IconKeySet = std::unordered_set<IconKey, IconKeyHash>;

// The volume roots, read the first time a folder's key needs them (a
// folder of files alone never reads the mount table). Threads may share
// one.
class VolumeRootsOnce {
 public:
  std::span<const std::string> get();

 private:
  std::once_flag once_;
  std::vector<std::string> roots_;
};

// Adds the icon key of each of `entries` to `keys`.
void add_icon_keys(std::span<const DirEntry> entries, VolumeRootsOnce& roots, IconKeySet& keys);

}  // namespace quorin::fs
