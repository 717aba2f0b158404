#pragma once

#include <cstdint>
#include <optional>
#include <shared_mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/desktop_mounts.h"

namespace quorin::fs {

// A phone or a camera the desktop has mounted.
struct PortableDevice {
  std::string id;            // the address the desktop mounted it from ("mtp://Google_Pixel_7_1A2B/")
  std::string display_name;  // the name the desktop shows
  bool operator==(const PortableDevice&) const = default;
};

// A device with the local folder its files are read from.
struct DeviceMount {
  PortableDevice device;
  std::string folder;
  bool operator==(const DeviceMount&) const = default;
};

// Phones (MTP) and cameras (PTP) are the mounts of the "mtp" and "gphoto2"
// address schemes.
bool is_portable_device_uri(std::string_view uri);

// The devices among the desktop's mounts, in mount order: a mount whose
// volume was activated from a device address, or, without one, that is
// mounted at one. A device the desktop serves as no local folder cannot be
// browsed and is left out; so is a second mount of the same device.
std::vector<DeviceMount> device_mounts_of(std::span<const platform::DesktopMount> mounts);

// The devices known now, read from any thread.
class PortableDeviceList {
 public:
  // Takes the devices as they are now; true when they differ from before.
  bool replace(std::vector<DeviceMount> devices);
  std::vector<PortableDevice> devices() const;
  std::optional<std::string> display_name(std::string_view id) const;
  // The local folder of the device's files.
  std::optional<std::string> folder_of(std::string_view id) const;
  // Moves whenever the devices change.
  std::uint64_t revision() const;

 private:
  mutable std::shared_mutex mutex_;
  std::vector<DeviceMount> devices_;
  std::uint64_t revision_ = 0;
};

// The process-wide list, empty until the desktop's mounts are first taken.
PortableDeviceList& portable_device_list();

// A copy of the process-wide list.
std::vector<PortableDevice> portable_devices();
// The display name of the device with that id in the process-wide list.
std::optional<std::string> device_display_name(std::string_view id);

}  // namespace quorin::fs
