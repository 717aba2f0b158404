#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/files/mounts.h"

namespace quorin::fs {

// Where the kernel's device tree is; tests pass a folder of their own.
inline const std::filesystem::path kSysfsRoot = "/sys";

// The mount entry of a volume root: the one mounted last on exactly that
// folder (the one in view). Compared byte for byte.
std::optional<platform::MountEntry> mount_of_root(std::span<const platform::MountEntry> mounts, std::string_view root);

// The block device "major:minor" is removable: the whole disk's
// `removable` flag (a partition asks its disk) reads 1.
bool block_device_is_removable(std::string_view device, const std::filesystem::path& sysfs_root = kSysfsRoot);
// The block device sits somewhere below a USB bus.
bool block_device_is_on_usb(std::string_view device, const std::filesystem::path& sysfs_root = kSysfsRoot);
// The whole disk's device node ("/dev/sdb") of the block device "major:minor";
// none when the kernel does not know it.
std::optional<std::string> whole_disk_node(std::string_view device, const std::filesystem::path& sysfs_root = kSysfsRoot);

// A volume the user may eject: not on another machine, and on a disk that
// is removable or hangs off a USB bus.
bool volume_is_ejectable(std::string_view root, std::span<const platform::MountEntry> mounts,
                         const std::filesystem::path& sysfs_root = kSysfsRoot);
// The same against this process's mount table.
bool volume_is_ejectable(std::string_view root);

}  // namespace quorin::fs
