/*
 * Decides whether a mounted volume can be ejected, from the mount table and the kernel's device
 * tree. A volume root leads to its mount entry, the entry's "major:minor" number leads to a folder
 * under dev/block, and that folder or its whole-disk parent is asked about the USB bus and the
 * removable flag. Whatever cannot be looked up counts as not ejectable.
 */
#include "fs/volumes/volume_device.h"

#include <system_error>

#include "base/bounded_file.h"
#include "fs/locations/volume_kind.h"

namespace quorin::fs {
namespace {

// "major:minor" with digits on both sides: anything else must not become a
// path below the device tree.
bool is_device_number(std::string_view device) {
  const std::size_t colon = device.find(':');
  if (colon == 0 || colon == std::string_view::npos || colon + 1 == device.size()) return false;
  for (std::size_t i = 0; i < device.size(); ++i) {
    // A second colon fails here as well, so "8:1" passes but "8:1:2" and "8:../x" do not.
    if (i != colon && (device[i] < '0' || device[i] > '9')) return false;
  }
  return true;
}

// The device's own folder in the device tree, links resolved.
std::optional<std::filesystem::path> device_folder(std::string_view device, const std::filesystem::path& sysfs_root) {
  if (!is_device_number(device)) return std::nullopt;
  std::error_code ec;
  auto folder = std::filesystem::canonical(sysfs_root / "dev" / "block" / std::string(device), ec);
  if (ec) return std::nullopt;
  return folder;
}

// The folder of the whole disk: a partition's parent, else the device's own.
std::optional<std::filesystem::path> disk_folder(std::string_view device, const std::filesystem::path& sysfs_root) {
  auto folder = device_folder(device, sysfs_root);
  if (!folder) return std::nullopt;
  std::error_code ec;
  // A partition's folder such as sda/sda1 holds an entry named partition, so its disk is the
  // parent sda; a whole disk has none and is returned itself.
  if (std::filesystem::exists(*folder / "partition", ec)) return folder->parent_path();
  return folder;
}

}  // namespace

std::optional<platform::MountEntry> mount_of_root(std::span<const platform::MountEntry> mounts, std::string_view root) {
  // Searched from the end because a later mount on the same point covers the earlier one.
  for (auto it = mounts.rbegin(); it != mounts.rend(); ++it) {
    if (it->mount_point == root) return *it;
  }
  return std::nullopt;
}

bool block_device_is_removable(std::string_view device, const std::filesystem::path& sysfs_root) {
  const auto disk = disk_folder(device, sysfs_root);
  if (!disk) return false;
  const auto flag = base::read_bounded_file(*disk / "removable", base::FileKind::SystemFile);
  // The file ends in a newline, so only its first character is compared.
  return flag && flag->starts_with('1');
}

bool block_device_is_on_usb(std::string_view device, const std::filesystem::path& sysfs_root) {
  const auto folder = device_folder(device, sysfs_root);
  if (!folder) return false;
  // A USB host controller's folder is "usb1", "usb2", ...; every device on
  // that bus lies below it.
  for (const auto& part : *folder) {
    const std::string name = part.string();
    // The size test guards name[3], and the digit test lets "usb1" through but not a name like
    // "usbhid".
    if (name.size() > 3 && name.starts_with("usb") && name[3] >= '0' && name[3] <= '9') return true;
  }
  return false;
}

std::optional<std::string> whole_disk_node(std::string_view device, const std::filesystem::path& sysfs_root) {
  const auto disk = disk_folder(device, sysfs_root);
  if (!disk || disk->filename().empty()) return std::nullopt;
  return "/dev/" + disk->filename().string();
}

bool volume_is_ejectable(std::string_view root, std::span<const platform::MountEntry> mounts,
                         const std::filesystem::path& sysfs_root) {
  if (root == "/") return false;
  const auto mount = mount_of_root(mounts, root);
  if (!mount || is_network_fs_type(mount->fs_type)) return false;
  // Many USB disks report 0 as their removable flag, so the bus is checked too.
  return block_device_is_removable(mount->device, sysfs_root) || block_device_is_on_usb(mount->device, sysfs_root);
}

bool volume_is_ejectable(std::string_view root) {
  const auto mounts = platform::current_mount_table();
  return mounts && volume_is_ejectable(root, *mounts);
}

}  // namespace quorin::fs
