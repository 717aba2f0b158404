#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/files/mounts.h"

namespace quorin::fs {

// The volume roots: "/" first, then the mount point of every other mounted
// file system that holds files (no kernel or memory file systems, no bind
// mounts of a part of a file system, nothing under /proc, /sys, /dev or /run
// but /run/media), each once, in the order of the mount table.
std::vector<std::string> volume_roots_from(const std::vector<platform::MountEntry>& mounts);

// The same from this process's mount table; just "/" when it cannot be read.
std::vector<std::string> list_volume_roots();

// The name a volume is shown under: "/" is the file system itself
// ("File System"); any other root its last component.
std::string volume_display_name(std::string_view root);

// The path is exactly one of the given roots.
bool is_volume_root(std::string_view path, const std::vector<std::string>& roots);
// The path is exactly "/" or the mount point of a volume.
bool is_volume_root(std::string_view path);

// A device location at the device's root, or a path that, once normalized,
// equals a normalized volume root: what can be ejected.
bool is_volume_or_device_root(std::string_view path, const std::vector<std::string>& roots);
bool is_volume_or_device_root(std::string_view path);

}  // namespace quorin::fs
