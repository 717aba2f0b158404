/*
 * Picks the phones and cameras out of the desktop's mounts and keeps them in a process-wide list.
 * device_mounts_of builds a fresh list, replace swaps it in whole, and the lookups answer from it
 * by device id. Readers share the lock and get copies, so nothing they hold changes under them.
 */
#include "fs/devices/portable_devices.h"

#include <algorithm>
#include <mutex>

namespace quorin::fs {
namespace {

// The result points into the vector, so it is good only while the vector stays unchanged; the
// list's methods use it under their lock.
const DeviceMount* find_device(const std::vector<DeviceMount>& devices, std::string_view id) {
  const auto found = std::ranges::find_if(devices, [&](const DeviceMount& d) { return d.device.id == id; });
  return found != devices.end() ? &*found : nullptr;
}

}  // namespace

bool is_portable_device_uri(std::string_view uri) { return uri.starts_with("mtp://") || uri.starts_with("gphoto2://"); }

std::vector<DeviceMount> device_mounts_of(std::span<const platform::DesktopMount> mounts) {
  std::vector<DeviceMount> devices;
  for (const platform::DesktopMount& mount : mounts) {
    // The activation address wins when both are device addresses. If neither is, this falls back
    // to the root address, which the next line then drops.
    const std::string& uri = is_portable_device_uri(mount.activation_uri) ? mount.activation_uri : mount.root_uri;
    // The address serves as the id, so a second mount with the same one is skipped and the first
    // keeps its folder.
    if (!is_portable_device_uri(uri) || mount.local_path.empty() || find_device(devices, uri) != nullptr) continue;
    devices.push_back(DeviceMount{
        .device = PortableDevice{.id = uri, .display_name = mount.name.empty() ? uri : mount.name},
        .folder = mount.local_path});
  }
  return devices;
}

bool PortableDeviceList::replace(std::vector<DeviceMount> devices) {
  std::unique_lock lock(mutex_);
  // The comparison covers names, folders and order, so the same devices in another order count as
  // a change. Equal lists leave the revision alone.
  if (devices == devices_) return false;
  devices_ = std::move(devices);
  ++revision_;
  return true;
}

std::vector<PortableDevice> PortableDeviceList::devices() const {
  std::shared_lock lock(mutex_);
  std::vector<PortableDevice> out;
  out.reserve(devices_.size());
  // The local folders are left out; folder_of gives them one at a time.
  for (const DeviceMount& d : devices_) out.push_back(d.device);
  return out;
}

std::optional<std::string> PortableDeviceList::display_name(std::string_view id) const {
  std::shared_lock lock(mutex_);
  if (const DeviceMount* d = find_device(devices_, id)) return d->device.display_name;
  return std::nullopt;
}

std::optional<std::string> PortableDeviceList::folder_of(std::string_view id) const {
  std::shared_lock lock(mutex_);
  if (const DeviceMount* d = find_device(devices_, id)) return d->folder;
  return std::nullopt;
}

std::uint64_t PortableDeviceList::revision() const {
  std::shared_lock lock(mutex_);
  return revision_;
}

PortableDeviceList& portable_device_list() {
  // Never destroyed: worker threads may still list a device while the
  // process exits.
  static auto* list = new PortableDeviceList();
  return *list;
}

std::vector<PortableDevice> portable_devices() { return portable_device_list().devices(); }

std::optional<std::string> device_display_name(std::string_view id) { return portable_device_list().display_name(id); }

}  // namespace quorin::fs
